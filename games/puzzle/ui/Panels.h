#pragma once
// Small pieces of the puzzle's interface: a panel that hides when clicked (Dismisser), a panel
// with one text (SimpleTextPanel), and the toggle whose target graphic shows only while it is
// off (ToggleGraphicSwap).
// Content: {"type": "Dismisser", "DismissOnClick": true, "DismissOnStart": false}
//          {"type": "SimpleTextPanel", "textField": "./Text"}
//          {"type": "ToggleGraphicSwap"}
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventInterfaces.h"

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace Game::Puzzle {

class Dismisser : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  void Dismiss();
  void Show();
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

  bool DismissOnClick = true;
  bool DismissOnStart = false;
};

class SimpleTextPanel : public Engine::Component {
 public:
  const std::string& Text() const;
  // Sets the text and lays the panel out again at once.
  void SetText(const std::string& value);
  Game::Puzzle::Dismisser* Dismisser() const { return GetComponent<Game::Puzzle::Dismisser>(); }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> textField;
};

class ToggleGraphicSwap : public Engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowState(bool isOn);

  Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace Game::Puzzle
