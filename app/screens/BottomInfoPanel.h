#pragma once
// The description at the bottom of the main screen, with an optional close button.
#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Game {

class BottomInfoPanel : public Engine::Component {
 public:
  BottomInfoPanel();
  void Show(const std::string& text, bool displayCloseButton);
  void Hide();
  // The close button's handler (message "CloseButtonClickHandler").
  void CloseButtonClickHandler() { Hide(); }

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Text> infoText;
  Engine::Ref<Engine::GameObject> closeButton;
};

}  // namespace Game
