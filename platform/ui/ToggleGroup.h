#pragma once
// Keeps at most one of its toggles on; without allowSwitchOff exactly one once it has
// started (at start, with none on, the first toggle is turned on; with several on, all but
// the first are turned off).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(const Toggle& toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  std::vector<Toggle*> Toggles() const;
  // Turns every toggle off (also without allowSwitchOff).
  void SetAllTogglesOff(bool notify = true);
  void EnsureValidState();

  void Start() override { EnsureValidState(); }
  static void DeclareFields(FieldList& fields);

 private:
  bool allowSwitchOff = false;
  std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine
