/*
 * Times a press and turns a short one into scroll velocity. The two pointer handlers share the
 * stored pointer id, time and position, and a release in time starts a routine that sets the
 * velocity once the frame ends.
 */
#include "stagetools/ui/swipe/ScrollRectFastSwipe.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/ScrollRect.h"

namespace Tessel::UI {

PROUD_REGISTER_COMPONENT(Tessel::UI::ScrollRectFastSwipe, "ScrollRectFastSwipe")

void ScrollRectFastSwipe::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("maxDelay", &ScrollRectFastSwipe::maxDelay);
  f.Add("velocityMultiplier", &ScrollRectFastSwipe::velocityMultiplier);
}

void ScrollRectFastSwipe::OnPointerDown(Engine::PointerEventData& eventData) {
  // A second pointer pressed meanwhile does not replace the first one's id and start.
  if (pointerDown) return;
  pointerDown = true;
  pointerDownId = eventData.pointerId;
  pointerDownTime = Engine::Time::RealtimeSinceStartup();
  pointerDownPosition = eventData.position;
}

void ScrollRectFastSwipe::OnPointerUp(Engine::PointerEventData& eventData) {
  if (!pointerDown || eventData.pointerId != pointerDownId) return;
  pointerDown = false;
  if (Engine::Time::RealtimeSinceStartup() - pointerDownTime > maxDelay) return;
  // Duration only decides whether the flick counts: at multiplier 5, 30 units give 150 whether
  // they took 0.02 or 0.09 seconds.
  StartRoutine(ApplyAtEndOfFrame((eventData.position - pointerDownPosition) * velocityMultiplier));
}

Engine::Routine ScrollRectFastSwipe::ApplyAtEndOfFrame(Engine::Vector2 velocity) {
  co_await Engine::WaitForEndOfFrame();
  // Looked up after the wait, since the view may have gone by then.
  Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>();
  if (!scroll) co_return;
  if (!scroll->Horizontal()) velocity.x = 0;
  if (!scroll->Vertical()) velocity.y = 0;
  if (!scroll->Inertia()) velocity = {0, 0};
  scroll->SetVelocity(velocity);
}

}  // namespace Tessel::UI
