/*
 * Turns pointer clicks into notifications; a click with another button, or while the component is
 * inactive, disabled or not interactable, is dropped before anything is sent.
 */
#include "platform/ui/Button.h"

#include "platform/engine/ComponentRegistry.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Button, "Button")

void Button::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  f.Add("onClick", &Button::onClickMessages);
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  MessageBinding::SendAll(onClickMessages);
  onClick.Invoke();
}

}  // namespace Engine
