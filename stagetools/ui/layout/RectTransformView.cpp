/*
 * Looks the rectangles up on demand: a null own rectangle is searched for again on the next call,
 * while the parent's answer, null included, is settled by the first.
 */
#include "stagetools/ui/layout/RectTransformView.h"

#include "platform/engine/GameObject.h"

namespace StageTools::UI {

Engine::RectTransform* RectTransformView::RectTransform() {
  if (!rect) rect = Engine::RectTransformOf(*this);
  return rect.Get();
}

Engine::RectTransform* RectTransformView::ParentRectTransform() {
  // The flag tells a parent that is no rectangle from one not looked up yet.
  if (!parentLookedUp) {
    parentLookedUp = true;
    parentRect = dynamic_cast<Engine::RectTransform*>(transform().Parent());
  }
  return parentRect.Get();
}

StageTools::UI::RectTransformExtension* RectTransformView::RectTransformExtension() {
  if (!extension) extension = std::make_unique<StageTools::UI::RectTransformExtension>(RectTransform());
  return extension.get();
}

}  // namespace StageTools::UI
