#pragma once
// Multicast event: handlers are called in subscription order. Subscribe returns a token that
// unsubscribes the handler again. A raise calls the handlers that were subscribed when it began
// and are still subscribed when their turn comes, so a handler may subscribe, unsubscribe or
// clear while the event is being raised.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler handler) {
    const Token token = nextToken++;
    entries.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), true}));
    return token;
  }

  void Unsubscribe(Token token) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [token](const std::shared_ptr<Entry>& entry) { return entry->token == token; });
    if (found == entries.end()) return;
    (*found)->subscribed = false;
    entries.erase(found);
  }

  void Clear() {
    for (auto& entry : entries) entry->subscribed = false;
    entries.clear();
  }

  bool HasSubscribers() const { return !entries.empty(); }

  void Raise(Args... args) {
    if (entries.empty()) return;
    const auto snapshot = entries;
    for (const auto& entry : snapshot) {
      if (entry->subscribed) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
    bool subscribed;
  };
  std::vector<std::shared_ptr<Entry>> entries;
  Token nextToken = 1;
};

}  // namespace Engine
