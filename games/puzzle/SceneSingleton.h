#pragma once
// The class-wide instance of a puzzle controller: found in the scene on first use and kept for
// the current engine world, so a second visit to the puzzle (a new scene) finds the new one.
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "stagetools/core/PerWorld.h"

namespace Game::Puzzle {

template <class T>
class SceneSingleton {
 public:
  static T* Instance() {
    static StageTools::Core::PerWorldValue<Engine::Ref<T>> instance;
    Engine::Ref<T>& ref = instance.Get();
    if (!ref) ref = Engine::FindObjectOfType<T>();
    return ref.Get();
  }
};

}  // namespace Game::Puzzle
