/*
 * Small behaviours for interface objects. Dismisser hides and shows its own object,
 * SimpleTextPanel writes a text and lays itself out for it, and ToggleGraphicSwap follows the
 * toggle on its object. GameUI::ShowPanelText uses the first two together: the text first, then
 * Show.
 */
#include "games/puzzle/ui/Panels.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::Dismisser, "Dismisser")
PROUD_REGISTER_COMPONENT(Game::Puzzle::SimpleTextPanel, "SimpleTextPanel")
PROUD_REGISTER_COMPONENT(Game::Puzzle::ToggleGraphicSwap, "ToggleGraphicSwap")

void Dismisser::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("DismissOnClick", &Dismisser::DismissOnClick);
  f.Add("DismissOnStart", &Dismisser::DismissOnStart);
}

void Dismisser::Start() {
  if (DismissOnStart) Dismiss();
}

void Dismisser::Dismiss() { gameObject().SetActive(false); }
void Dismisser::Show() { gameObject().SetActive(true); }

void Dismisser::OnPointerClick(Engine::PointerEventData&) {
  if (DismissOnClick) Dismiss();
}

void SimpleTextPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("textField", &SimpleTextPanel::textField);
}

const std::string& SimpleTextPanel::Text() const {
  // A reference is returned, so the empty result must outlive the call.
  static const std::string none;
  return textField ? textField->GetText() : none;
}

void SimpleTextPanel::SetText(const std::string& value) {
  if (!textField) return;
  textField->SetText(value);
  // Rebuilt at once, so that the panel's layout matches the new text without waiting for a later
  // layout pass.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform()))
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ToggleGraphicSwap::Awake() {
  _toggle = GetComponent<Engine::Toggle>();
  if (_toggle) _toggle->onValueChanged.Add([this](bool isOn) { ShowState(isOn); }, this);
}

void ToggleGraphicSwap::OnEnable() {
  // The event reports changes only, so the state at enabling is applied here; this relies on Awake
  // having found the toggle.
  if (_toggle) ShowState(_toggle->IsOn());
}

void ToggleGraphicSwap::OnDestroy() {
  if (_toggle) _toggle->onValueChanged.RemoveOwner(this);
}

void ToggleGraphicSwap::ShowState(bool isOn) {
  // Inverted: switching on hides the toggle's target graphic, switching off shows it.
  if (Engine::Graphic* graphic = _toggle ? _toggle->TargetGraphic() : nullptr) graphic->SetEnabled(!isOn);
}

}  // namespace Game::Puzzle
