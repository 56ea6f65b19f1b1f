/*
 * Moves a rectangle with the pointer that pressed it and reports which drop target it is over.
 * OnPointerDown stores the starting positions, Update repositions the rectangle and runs
 * ProcessTargets while isDown holds, and OnPointerUp ends the drag and delivers the drop.
 * currentDragAndDropTarget links these steps: ProcessTargets sets it, and the release hands it to
 * OnDrop.
 */
#include "stagetools/ui/dragdrop/DragAndDropObject.h"

#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/RectTransformUtility.h"

namespace StageTools::UI {

using Engine::Vector2;

PROUD_REGISTER_COMPONENT(StageTools::UI::DragAndDropObject, "DragAndDropObject")

void DragAndDropObject::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("selectionType", &DragAndDropObject::selectionType);
  f.Add("cancelRectTransform", &DragAndDropObject::cancelRectTransform);
  f.AddProperty("dragAndDropTargets", &DragAndDropObject::TargetsField, &DragAndDropObject::SetTargetsField);
  f.AddProperty("locked", &DragAndDropObject::Locked, &DragAndDropObject::SetLocked);
}

std::vector<Engine::Ref<DragAndDropTarget>> DragAndDropObject::TargetsField() const {
  // An unset list reads as empty here, whereas SetTargetsField stores a set list, even an empty
  // one.
  return dragAndDropTargets ? *dragAndDropTargets : std::vector<Engine::Ref<DragAndDropTarget>>{};
}

Engine::RectTransform* DragAndDropObject::RectTransform() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

void DragAndDropObject::OnPointerDown(Engine::PointerEventData& eventData) {
  if (locked) return;
  downTransformPosition = RectTransform()->AnchoredPosition();
  // Stored already divided by scale, to match the values Update subtracts it from.
  downPointerPosition = TransformPointerPositionByScale(eventData.position);
  currentDragAndDropTarget = nullptr;
  isDown = true;
  pointerId = eventData.pointerId;
  OnDragStart();
}

void DragAndDropObject::OnPointerUp(Engine::PointerEventData&) {
  if (locked) return;
  isDown = false;
  // DragEnd listeners can still read the current target, which is cleared only after the drop, but
  // isDown is already false, so PointerPosition gives (0, 0).
  OnDragEnd();
  OnDrop(currentDragAndDropTarget.Get());
  currentDragAndDropTarget = nullptr;
}

void DragAndDropObject::OnDrop(DragAndDropTarget* target) {
  // The object's own listeners run before the target, and also with a null target, which tells
  // them the release was over none.
  Drop.Invoke(target, this);
  if (target) target->OnDrop(this);
}

void DragAndDropObject::OnDragOver(DragAndDropTarget* target) {
  DragOver.Invoke(target, this);
  if (target) target->OnDragOver(this);
}

void DragAndDropObject::OnDragOut(DragAndDropTarget* target) {
  DragOut.Invoke(target, this);
  if (target) target->OnDragOut(this);
}

void DragAndDropObject::Update() {
  if (!isDown) return;
  // Measured from the press rather than added up frame by frame, so errors do not accumulate. At a
  // world scale of 2, a pointer going from x = 100 to 140 moves the rectangle by 70 - 50 = 20.
  RectTransform()->SetAnchoredPosition(downTransformPosition +
                                       (TransformPointerPositionByScale(PointerPosition()) - downPointerPosition));
  ProcessTargets();
}

Vector2 DragAndDropObject::PointerPosition() {
  if (!isDown) return {0, 0};
  for (const Engine::Touch& touch : Engine::Input::Touches())
    if (touch.fingerId == pointerId) return touch.position;
  return Engine::Input::MousePosition();
}

Vector2 DragAndDropObject::TransformPointerPositionByScale(const Vector2& p) {
  const Engine::Vector3 scale = RectTransform()->LossyScale();
  // The world scale must not be zero on either axis.
  return {p.x / scale.x, p.y / scale.y};
}

void DragAndDropObject::ProcessTargets() {
  if (!dragAndDropTargets) return;
  const Vector2 p = PointerPosition();
  DragAndDropTarget* candidate = nullptr;
  float best = std::numeric_limits<float>::max();
  const auto pivotOnScreen = [](const Engine::RectTransform& rect) {
    return Engine::RectTransformUtility::WorldToScreenPoint(rect.Position());
  };
  for (const auto& ref : *dragAndDropTargets) {
    DragAndDropTarget* target = ref.Get();
    Engine::RectTransform* rect = target ? target->TargetRectTransform() : nullptr;
    if (!rect) continue;
    if (selectionType == SelectionType::Nearest) {
      // Squared distances order the targets just as real ones do. The strict comparison below
      // keeps the earlier target on a tie.
      const float d = Engine::SqrDistance(p, pivotOnScreen(*rect));
      if (d < best) {
        best = d;
        candidate = target;
      }
    } else if (Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, p)) {
      candidate = target;
      break;
    }
  }
  // In Nearest mode the cancel pivot must be strictly closer than the best target: squared
  // distances of 400 against 900 clear the candidate, while equal ones keep it. With no usable
  // target, best is still the float maximum and the candidate is null anyway.
  if (const Engine::RectTransform* cancel = cancelRectTransform.Get()) {
    const bool cancelled = selectionType == SelectionType::Nearest
                               ? Engine::SqrDistance(p, pivotOnScreen(*cancel)) < best
                               : Engine::RectTransformUtility::RectangleContainsScreenPoint(*cancel, p);
    if (cancelled) candidate = nullptr;
  }
  if (candidate == currentDragAndDropTarget.Get()) return;
  // Out comes before over, and the member changes between them, so listeners of DragOut still see
  // the old target as current and those of DragOver see the new one.
  if (DragAndDropTarget* current = currentDragAndDropTarget.Get()) OnDragOut(current);
  currentDragAndDropTarget = candidate;
  if (candidate) OnDragOver(candidate);
}

}  // namespace StageTools::UI
