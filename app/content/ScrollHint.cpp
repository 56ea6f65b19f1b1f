/*
 * Compares the world-space bottom edges of content and viewport after the frame's updates and
 * switches the hint object only when the answer changes.
 */
#include "app/content/ScrollHint.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::ScrollHint, "ScrollHint")

void ScrollHint::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("scrollRect", &ScrollHint::scrollRect);
  f.Add("hint", &ScrollHint::hint);
}

bool ScrollHint::MoreBelow() const {
  const Engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->Content()) return false;
  // A scroll view without its own viewport is measured by its own rectangle.
  const Engine::RectTransform* viewport =
      scroll->Viewport() ? scroll->Viewport() : Engine::RectTransformOf(*scroll);
  if (!viewport) return false;
  Engine::Vector3 content[4], view[4];
  scroll->Content()->GetWorldCorners(content);
  viewport->GetWorldCorners(view);
  // Corner 0 is the bottom left; a unit of the canvas is the viewport's scale.
  const float unit = viewport->LossyScale().y;
  // World y grows upwards. With a scale of 0.01 and the view's bottom at 2, content ending at
  // 1.995 counts as fitting, while 1.98 shows the hint.
  return content[0].y < view[0].y - unit;
}

void ScrollHint::LateUpdate() {
  if (!hint) return;
  const bool show = MoreBelow();
  if (hint->ActiveSelf() != show) hint->SetActive(show);
}

}  // namespace Game
