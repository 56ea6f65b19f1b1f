/*
 * Checks in which order an Event calls its handlers, and what happens when the subscriptions or
 * the event itself go away during a raise. The handlers write into a local string, which shows
 * both who ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Event.h"

using Engine::Event;

namespace {

TEST(Event, CallsHandlersInSubscriptionOrder) {
  Event<int> event;
  std::string calls;
  event.Raise(1);  // nobody listens: nothing happens
  const auto first = event.Subscribe([&](int v) { calls += "a" + std::to_string(v); });
  event.Subscribe([&](int v) { calls += "b" + std::to_string(v); });
  event.Raise(1);
  event.Unsubscribe(first);
  event.Unsubscribe(first);  // twice is harmless
  event.Raise(2);
  EXPECT_EQ(calls, "a1b1b2");
}

TEST(Event, ChangesDuringARaiseApplyToTheNextRaise) {
  Event<> event;
  std::string calls;
  // Declared ahead of the first handler, which captures it by reference and reads the real id only
  // when the event is raised.
  Engine::SubscriptionId second = 0;
  event.Subscribe([&] {
    calls += "a";
    event.Unsubscribe(second);
    event.Subscribe([&] { calls += "c"; });
  });
  second = event.Subscribe([&] { calls += "b"; });
  event.Raise();
  EXPECT_EQ(calls, "a");
  calls.clear();
  event.UnsubscribeAll();
  event.Raise();
  EXPECT_EQ(calls, "");
}

TEST(Event, HandlerMayDestroyTheEventsOwner) {
  struct Owner {
    Event<const std::string&> Done;
  };
  auto owner = std::make_unique<Owner>();
  std::string seen;
  owner->Done.Subscribe([&](const std::string& text) {
    seen = text;
    // Destroys the event while its own handler is still running.
    owner.reset();
  });
  owner->Done.Subscribe([&](const std::string&) { seen += " second"; });
  owner->Done.Raise("first");
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(seen, "first") << "the raise ends with the event";
}

}  // namespace
