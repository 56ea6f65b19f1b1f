#pragma once
// Turns a quick flick on the scroll view of its object into scroll velocity: a press
// released within maxDelay seconds (real time) by the same pointer sets, at the end of that
// frame (after the scroll view's own drag handling), the velocity (release - press position) *
// velocityMultiplier, without the parts along axes the view does not scroll, and none at all
// when the view has no inertia.
#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"

namespace Tessel::UI {

class ScrollRectFastSwipe : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  static void DeclareFields(Engine::FieldList& fields);

  float maxDelay = 0.1f;
  float velocityMultiplier = 5;

 private:
  Engine::Routine ApplyAtEndOfFrame(Engine::Vector2 velocity);

  bool pointerDown = false;
  int pointerDownId = 0;
  float pointerDownTime = 0;
  Engine::Vector2 pointerDownPosition{0, 0};
};

}  // namespace Tessel::UI
