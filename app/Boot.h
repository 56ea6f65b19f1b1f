#pragma once
// The only component of the first scene: loads "Main".
#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Game {

class Boot : public Engine::Component {
 public:
  void LoadMain();
  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Ref<Engine::GameObject> animatedLoader;
};

// Analytics hooks; they do nothing.
class AppAnalytics {
 public:
  static void AppStart() {}
  static void SceneLoaded(const std::string&) {}
  static void CustomEvent(const std::string&) {}
};

}  // namespace Game
