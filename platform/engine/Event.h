#pragma once
// Multicast event: any number of handlers, added and removed one by one, called in the order
// they were added. Raising with no handler does nothing.
//
// A raise calls the handlers present when it began; a handler removed during the raise is
// skipped, one added during the raise is first called by the next raise. A handler may destroy
// the event (with the object that owns it) while it runs; the raise then ends there.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  ~Event() { UnsubscribeAll(); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  SubscriptionId Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>();
    slot->id = ++lastId;
    slot->handler = std::move(handler);
    slots.push_back(std::move(slot));
    return lastId;
  }

  void Unsubscribe(SubscriptionId id) {
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        slots.erase(it);
        return;
      }
    }
  }

  void UnsubscribeAll() {
    for (auto& slot : slots) slot->removed = true;
    slots.clear();
  }

  bool Empty() const { return slots.empty(); }

  // Members are not touched once the first handler runs.
  void Raise(Args... args) const {
    if (slots.empty()) return;
    std::vector<std::shared_ptr<Slot>> current = slots;
    for (const auto& slot : current) {
      if (!slot->removed) slot->handler(args...);
    }
  }

 private:
  struct Slot {
    SubscriptionId id = 0;
    bool removed = false;
    Handler handler;
  };
  std::vector<std::shared_ptr<Slot>> slots;
  SubscriptionId lastId = 0;
};

}  // namespace Engine
