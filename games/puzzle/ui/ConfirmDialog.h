#pragma once
// A dialog with a text and buttons. A click on any of its buttons (or on the dialog itself)
// hides it and reports the name of the selected interface object, so the buttons' object
// names are the answers ("Ano", "Ne", "OK"); "Default" when nothing is selected.
// Content: {"type": "ConfirmDialog", "text": "./Text", "Buttons": ["./Ano", "./Ne"]}
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventInterfaces.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game::Puzzle {

class ConfirmDialog : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  using ButtonClickCallback = std::function<void(const std::string& btnName)>;
  static constexpr const char* DefaultAnswer = "Default";

  const std::string& Text() const;
  void SetText(const std::string& value);
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void Start() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> _text;
  std::vector<Engine::Ref<Engine::Button>> Buttons;
  ButtonClickCallback ButtonClickHandler;

 private:
  void OnButtonClicked();
};

}  // namespace Game::Puzzle
