#pragma once
// Multicast event: handlers are raised in subscription order. A handler is removed by the
// id Add returned, or by the owner key it was added with. A handler may destroy the event's
// owner: the raise then stops.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { *alive = false; }

  int Add(Handler handler, const void* owner = nullptr) {
    handlers.push_back({++lastId, owner, std::move(handler)});
    return lastId;
  }
  void Remove(int id) { Erase([id](const Entry& e) { return e.id == id; }); }
  void RemoveOwner(const void* owner) { Erase([owner](const Entry& e) { return e.owner == owner; }); }
  void Clear() { handlers.clear(); }
  bool Empty() const { return handlers.empty(); }
  std::size_t Count() const { return handlers.size(); }

  // Handlers added while raising are not called this time; removed ones are skipped.
  void Invoke(Args... args) const {
    const auto snapshot = handlers;
    const auto stillAlive = alive;
    for (const auto& e : snapshot) {
      if (!*stillAlive) return;
      if (Contains(e.id)) e.handler(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    int id;
    const void* owner;
    Handler handler;
  };
  template <class Pred>
  void Erase(Pred pred) {
    for (auto it = handlers.begin(); it != handlers.end();) it = pred(*it) ? handlers.erase(it) : it + 1;
  }
  bool Contains(int id) const {
    for (const auto& e : handlers)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> handlers;
  int lastId = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Engine
