/*
 * Checks an Event's call order, its removal by id, by owner and all at once, and changes made
 * while it is being raised. Handlers record their calls in locals captured by reference, and the
 * tests compare these after each Invoke.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

using Engine::Event;

TEST(Event, CallsHandlersInSubscriptionOrderUntilUnsubscribed) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Add([&](int value) { calls.push_back("a" + std::to_string(value)); });
  const auto b = event.Add([&](int value) { calls.push_back("b" + std::to_string(value)); });
  event.Add([&](int value) { calls.push_back("c" + std::to_string(value)); });
  event.Invoke(1);
  event.Remove(b);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
  event.Clear();
  EXPECT_FALSE(event.Count() > 0);
  event.Invoke(3);
  EXPECT_EQ(calls.size(), 5u);
}

TEST(Event, HandlersMayChangeTheSubscriptionsWhileRaised) {
  Event<> event;
  std::vector<std::string> calls;
  // The first handler reads this id when it runs, so it must be assigned before the first Invoke.
  int second = 0;
  event.Add([&] {
    calls.push_back("first");
    event.Remove(second);
    event.Add([&] { calls.push_back("added"); });
  });
  second = event.Add([&] { calls.push_back("second"); });
  event.Invoke();
  // The removed handler is not called any more; the added one waits for the next raise.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  event.Invoke();
  // Each Invoke adds one more "added" handler, but the one added during this raise stays silent
  // again.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, HandlerMayDestroyTheEventsOwner) {
  struct Owner {
    Event<const std::string&> Done;
  };
  auto owner = std::make_unique<Owner>();
  std::string seen;
  owner->Done.Add([&](const std::string& text) {
    seen = text;
    owner.reset();
  });
  owner->Done.Add([&](const std::string&) { seen += " second"; });
  owner->Done.Invoke("first");
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(seen, "first");  // the raise ends with the event
}

TEST(Event, HandlersAddedWithAnOwnerLeaveTogether) {
  Event<> event;
  int a = 0, b = 0;
  // The address serves as the owner's key; one key may cover several handlers.
  event.Add([&] { ++a; }, &a);
  event.Add([&] { ++a; }, &a);
  event.Add([&] { ++b; }, &b);
  event.RemoveOwner(&a);
  event.Invoke();
  // Both of a's handlers left with one call, while b's stayed.
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}
