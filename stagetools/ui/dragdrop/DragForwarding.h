#pragma once
// Sits on a scroll view nested in another one and hands drags of one direction to the outer
// view: a drag that starts more vertical than horizontal (forwardDirection Vertical) or more
// horizontal than vertical (Horizontal) goes to the parent scroll view while the own view is
// disabled; other drags stay in the own view. A press stops the parent's motion.
#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ScrollRect.h"

namespace StageTools::UI {

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

class DragForwarding : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  void Start() override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  bool Forwarding() const { return forwarding; }
  static void DeclareFields(Engine::FieldList& fields);

  ScrollDirection forwardDirection = ScrollDirection::Vertical;

 private:
  Engine::Ref<Engine::ScrollRect> me;
  Engine::Ref<Engine::ScrollRect> parent;
  bool forwarding = false;
};

}  // namespace StageTools::UI
