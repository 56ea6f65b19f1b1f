#pragma once
// State of a static service that lives as long as the engine world it was loaded in: a new
// world (a new run, or the next test) starts the service afresh.
#include <utility>

#include "platform/engine/World.h"

namespace StageTools::Core {

template <class T>
class PerWorld {
 public:
  // True before the first load in the current world.
  bool Stale() const { return worldId != Engine::World::Current().Id(); }
  T& Reset() {
    worldId = Engine::World::Current().Id();
    value = T{};
    return value;
  }
  T& Get() { return value; }

 private:
  long long worldId = 0;
  T value{};
};

// A class-wide value (a flag, a singleton's handle) of the current world: every new world
// starts from `initial`, so runs and tests never see each other's.
template <class T>
class PerWorldValue {
 public:
  explicit PerWorldValue(T initialValue = T{}) : initial(std::move(initialValue)) {}
  T& Get() {
    if (state.Stale()) state.Reset() = initial;
    return state.Get();
  }

 private:
  T initial;
  PerWorld<T> state;
};

}  // namespace StageTools::Core
