/*
 * Keeps a toggle's state, its check mark and its group in step. Each change of state goes through
 * Set(), which asks the group, stores the value, turns the others off, updates the graphic and
 * notifies last. Enabling and disabling join and leave the group.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/ToggleGroup.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Toggle, "Toggle")

void Toggle::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  f.Add("isOn", &Toggle::isOn);
  f.Add("group", &Toggle::group);
  f.Add("graphic", &Toggle::graphic);
  f.Add("onValueChanged", &Toggle::onValueChangedMessages);
}

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = group.Get()) old->UnregisterToggle(*this);
  group = value;
  // A toggle that isn't live only stores the group; OnEnable registers it later.
  if (value && IsLive()) {
    value->RegisterToggle(*this);
    if (isOn) value->NotifyToggleOn(*this);
  }
}

void Toggle::SetCheckGraphic(Graphic* value) {
  graphic = value;
  ShowState();
}

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) return;
  ToggleGroup* g = group.Get();
  const bool grouped = g && g->IsLive() && IsLive();
  // One active toggle or none means this is the last one on.
  if (grouped && !value && !g->AllowSwitchOff() && g->ActiveToggles().size() <= 1) return;
  // Stored before the group is told, so handlers of the toggles turned off already see this one
  // on.
  isOn = value;
  if (grouped && isOn) g->NotifyToggleOn(*this, notify);
  ShowState();
  if (notify) {
    MessageBinding::SendAll(onValueChangedMessages);
    onValueChanged.Invoke(isOn);
  }
}

void Toggle::ShowState() {
  if (Graphic* check = graphic.Get()) {
    Color tint = check->Tint();
    // Only the alpha changes, so the mark keeps its colour.
    tint.a = isOn ? 1.0f : 0.0f;
    check->SetTint(tint);
  }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group.Get()) g->RegisterToggle(*this);
  ShowState();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

}  // namespace Engine
