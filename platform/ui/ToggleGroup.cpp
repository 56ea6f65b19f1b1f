/*
 * Holds references to the toggles that registered and enforces the rule of one on by calling
 * Toggle::Set on the others. Set in turn asks the group whether it may turn off, so the bulk
 * operations lift allowSwitchOff while they run.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Toggle.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::ToggleGroup, "ToggleGroup")

void ToggleGroup::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // Registering twice has no effect, so SetGroup and OnEnable may both do it.
  for (const auto& t : toggles)
    if (t.Get() == &toggle) return;
  toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
  // References whose toggle is gone are swept out as well.
  toggles.erase(std::remove_if(toggles.begin(), toggles.end(),
                               [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; }),
                toggles.end());
}

// Returns a copy, so a change handler may register or unregister toggles while a caller loops over
// it.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles)
    if (Toggle* toggle = t.Get()) out.push_back(toggle);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->IsOn()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  const bool allowed = allowSwitchOff;
  allowSwitchOff = true;  // the toggle that stays on keeps the group valid
  for (Toggle* other : Toggles())
    if (other != &toggle) other->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Without this, Set would refuse to turn the last toggle off.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  const auto all = Toggles();
  if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) all.front()->SetIsOn(true);
  // Read again, as turning the first toggle on may have changed the state.
  const auto on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(*on.front());
}

}  // namespace Engine
