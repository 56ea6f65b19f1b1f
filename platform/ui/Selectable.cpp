/*
 * Keeps three flags for pointer inside, pointer down and selection, and derives the visual state
 * from them whenever it is needed. Event handlers change a flag and call UpdateVisuals, which asks
 * CurrentSelectionState and tints the target graphic. Selecting goes through the event system, and
 * hasSelection changes only when OnSelect, OnDeselect or OnDisable runs.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Selectable, "Selectable")

void ColorBlock::DeclareFields(FieldListT<ColorBlock>& f) {
  f.Add("normalColor", &ColorBlock::normalColor);
  f.Add("highlightedColor", &ColorBlock::highlightedColor);
  f.Add("pressedColor", &ColorBlock::pressedColor);
  f.Add("selectedColor", &ColorBlock::selectedColor);
  f.Add("disabledColor", &ColorBlock::disabledColor);
  f.Add("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  // Registered with its accessors, unlike the plain fields below, because a change must also
  // release the selection and refresh the tint.
  f.AddProperty("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
  f.Add("transition", &Selectable::transition);
  f.Add("colors", &Selectable::colors);
  f.Add("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::Awake() {
  // An assigned graphic takes precedence over the one on the same object.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  // A control that stops being interactable gives up the selection, but only if it holds it;
  // another object's selection stays.
  if (!interactable) {
    EventSystem* system = EventSystem::Current();
    if (system && system->CurrentSelectedGameObject() == &gameObject()) system->SetSelectedGameObject(nullptr);
  }
  UpdateVisuals();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTransition(Transition value) {
  transition = value;
  UpdateVisuals();
}

void Selectable::SetColors(const ColorBlock& value) {
  colors = value;
  UpdateVisuals();
}

void Selectable::SetTargetGraphic(Graphic* value) {
  targetGraphic = value;
  UpdateVisuals();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order is the priority: disabled hides the other flags, and a pressed control stays pressed
  // after the pointer leaves it. A selected control does not show the highlight.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown) return SelectionState::Pressed;
  if (hasSelection) return SelectionState::Selected;
  if (pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateVisuals() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (CurrentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  const float m = colors.colorMultiplier;
  // The multiplier scales alpha too, so a value of 0.5 also halves the opacity.
  graphic->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::Select() {
  if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  if (IsInteractable() && IsActiveAndEnabled()) Select();
  // The press is recorded even when the control is not interactable. Disabled outranks it for
  // display, but the pressed colour appears if interaction is allowed again before release.
  pointerDown = true;
  UpdateVisuals();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  pointerDown = false;
  UpdateVisuals();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside = true;
  UpdateVisuals();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside = false;
  UpdateVisuals();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection = true;
  UpdateVisuals();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection = false;
  UpdateVisuals();
}

void Selectable::OnDisable() {
  // Stale flags would otherwise show as pressed or highlighted on the next enable.
  pointerInside = pointerDown = hasSelection = false;
  // Set directly, because UpdateVisuals would pick the disabled colour for a control that is not
  // interactable.
  if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint) graphic->SetTint(colors.normalColor);
}

}  // namespace Engine
