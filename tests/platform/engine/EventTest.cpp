#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Event.h"

using Engine::Event;

TEST(Event, CallsHandlersInSubscriptionOrderUntilUnsubscribed) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int value) { calls.push_back("a" + std::to_string(value)); });
  const auto b = event.Subscribe([&](int value) { calls.push_back("b" + std::to_string(value)); });
  event.Subscribe([&](int value) { calls.push_back("c" + std::to_string(value)); });
  event.Raise(1);
  event.Unsubscribe(b);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
  event.Clear();
  EXPECT_FALSE(event.HasSubscribers());
  event.Raise(3);
  EXPECT_EQ(calls.size(), 5u);
}

TEST(Event, HandlersMayChangeTheSubscriptionsWhileRaised) {
  Event<> event;
  std::vector<std::string> calls;
  Event<>::Token second = 0;
  event.Subscribe([&] {
    calls.push_back("first");
    event.Unsubscribe(second);
    event.Subscribe([&] { calls.push_back("added"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  // The removed handler is not called any more; the added one waits for the next raise.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}
