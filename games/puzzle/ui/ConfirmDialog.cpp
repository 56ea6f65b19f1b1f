/*
 * Every click on the dialog or its buttons ends in one handler that hides the dialog and passes an
 * answer string to ButtonClickHandler; which button was pressed is learnt from the event system's
 * selected object, not from the button.
 */
#include "games/puzzle/ui/ConfirmDialog.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::ConfirmDialog, "ConfirmDialog")

void ConfirmDialog::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &ConfirmDialog::_text);
  f.Add("Buttons", &ConfirmDialog::Buttons);
}

const std::string& ConfirmDialog::Text() const {
  static const std::string none;
  return _text ? _text->GetText() : none;
}

void ConfirmDialog::SetText(const std::string& value) {
  if (_text) _text->SetText(value);
}

void ConfirmDialog::Start() {
  for (const auto& button : Buttons) {
    if (!button) continue;
    // Listeners and messages already on the button are dropped, so anything attached before Start
    // is lost.
    button->onClick.Clear();
    button->onClickMessages.clear();
    button->onClick.Add([this] { OnButtonClicked(); }, this);
  }
}

void ConfirmDialog::OnPointerClick(Engine::PointerEventData&) { OnButtonClicked(); }

void ConfirmDialog::OnButtonClicked() {
  gameObject().SetActive(false);
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  const Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
  // The object name is the answer, so renaming a button breaks comparisons such as the one with
  // GameUI::YesAnswer.
  const std::string answer = selected ? selected->Name() : DefaultAnswer;
  if (ButtonClickHandler) ButtonClickHandler(answer);
}

}  // namespace Game::Puzzle
