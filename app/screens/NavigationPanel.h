#pragma once
// The breadcrumb of the scenes visited before the current one; choosing one goes back to it.
// Hidden on phones.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Game {

class NavigationPanelButton;

class NavigationPanel : public Engine::Component {
 public:
  NavigationPanel();
  // Button j shows scene j ("SceneName." + name from the locale); separator j stands
  // between buttons j and j + 1.
  void SetScenes(const std::vector<std::string>& value);
  // Loads the chosen scene, leaving the history with the scenes before it (message
  // "ButtonClickHandler" with the index as text).
  void ButtonClickHandler(int buttonIndex);
  const std::vector<std::string>& Scenes() const { return scenes; }

  void Awake() override;
  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  std::vector<Engine::Ref<NavigationPanelButton>> buttons;
  std::vector<Engine::Ref<Engine::GameObject>> separators;

 private:
  std::vector<std::string> scenes;
};

}  // namespace Game
