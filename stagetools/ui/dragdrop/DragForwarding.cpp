/*
 * Decides at the start of each drag whether the parent scroll view should receive it, and keeps
 * that decision in the forwarding flag, which the later drag and end events consult. Start must
 * run first, since it looks up both views.
 */
#include "stagetools/ui/dragdrop/DragForwarding.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::DragForwarding, "DragForwarding")

void DragForwarding::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("forwardDirection", &DragForwarding::forwardDirection);
}

void DragForwarding::Start() {
  me = GetComponent<Engine::ScrollRect>();
  // The search begins above this object, so the own view is not taken for the parent.
  const Engine::Transform* above = transform().Parent();
  parent = above ? above->gameObject().GetComponentInParent<Engine::ScrollRect>() : nullptr;
}

void DragForwarding::OnPointerDown(Engine::PointerEventData&) {
  if (parent) parent->StopMovement();
}

void DragForwarding::OnBeginDrag(Engine::PointerEventData& eventData) {
  const float dx = std::fabs(eventData.delta.x), dy = std::fabs(eventData.delta.y);
  // For example, a first delta of (3, -8) forwards in Vertical mode because 3 < 8; equal parts are
  // forwarded in neither mode.
  forwarding = forwardDirection == ScrollDirection::Vertical ? dx < dy : dx > dy;
  if (!forwarding) return;
  if (me) me->SetEnabled(false);
  if (parent) parent->OnBeginDrag(eventData);
}

void DragForwarding::OnDrag(Engine::PointerEventData& eventData) {
  if (!forwarding) return;
  if (me) me->OnEndDrag(eventData);
  if (parent) parent->OnDrag(eventData);
}

void DragForwarding::OnEndDrag(Engine::PointerEventData& eventData) {
  if (!forwarding) return;
  if (me) {
    me->SetEnabled(true);
    me->OnEndDrag(eventData);
  }
  if (parent) parent->OnEndDrag(eventData);
}

}  // namespace StageTools::UI
