#pragma once
// A two-state control. onValueChanged is raised inside the setter, synchronously, and only
// when the state really changes. A click flips it while interactable. In a group, turning a
// toggle on turns the group's other toggles off (each raising its own change first), and a
// group that does not allow switching off refuses to turn its last toggle off. The check
// mark graphic is shown (tint alpha 1) exactly while the toggle is on.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/ui/MessageBinding.h"
#include "platform/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* Group() const { return group.Get(); }
  // Leaves the old group and joins the new one (none: no group).
  void SetGroup(ToggleGroup* value);
  Graphic* CheckGraphic() const { return graphic.Get(); }
  void SetCheckGraphic(Graphic* value);

  Event<bool> onValueChanged;
  std::vector<MessageBinding> onValueChangedMessages;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  static void DeclareFields(FieldList& fields);

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowState();

  bool isOn = false;
  Ref<ToggleGroup> group;
  Ref<Graphic> graphic;
};

}  // namespace Engine
