#pragma once
// Base of scene objects and components, and the weak handle that reads as none once its
// target is destroyed.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : token(std::make_shared<LifeToken>()) {}
  virtual ~Object() { token->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeToken>& Token() const { return token; }
  // False from the moment the engine has destroyed the object.
  bool Alive() const { return token->alive; }

 private:
  friend class World;
  void MarkDead() { token->alive = false; }

  std::shared_ptr<LifeToken> token;
};

// Weak reference to a scene object or component. It never dangles: once the target is
// destroyed, Get() is null and the handle compares equal to nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr(target), token(target ? target->Token() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return token && token->alive ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  template <class U>
  bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  T* ptr = nullptr;
  std::shared_ptr<LifeToken> token;
};

}  // namespace Engine
