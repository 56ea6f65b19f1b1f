/*
 * Supplies the rectangle that stands for a drop target, preferring the one assigned in the scene
 * data over the object's own.
 */
#include "stagetools/ui/dragdrop/DragAndDropTarget.h"

#include "platform/engine/ComponentRegistry.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::DragAndDropTarget, "DragAndDropTarget")

void DragAndDropTarget::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("dragAndDropTargetRect", &DragAndDropTarget::dragAndDropTargetRect);
}

Engine::RectTransform* DragAndDropTarget::TargetRectTransform() {
  if (dragAndDropTargetRect) return dragAndDropTargetRect.Get();
  // Only this fallback is cached; the assigned rectangle is read on each call, so changing it
  // takes effect at once.
  if (!targetRectTransform) targetRectTransform = Engine::RectTransformOf(*this);
  return targetRectTransform.Get();
}

}  // namespace StageTools::UI
