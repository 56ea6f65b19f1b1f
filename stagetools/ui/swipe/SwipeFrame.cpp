/*
 * Stores a page's own index and the visible one and calls the virtual hooks when either changes,
 * leaving the reaction to derived frames.
 */
#include "stagetools/ui/swipe/SwipeFrame.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::SwipeFrame, "SwipeFrame")
PROUD_REGISTER_COMPONENT(StageTools::UI::ColorFrame, "ColorFrame")

Engine::RectTransform* SwipeFrame::RectTransform() {
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

void SwipeFrame::SetIndex(int value) {
  if (value == index) return;
  // Stored before the hooks run, because they may read Index() themselves. The initial -1 makes a
  // first index of 0 count as a change.
  index = value;
  IndexChanged(index);
  IndexPositionChanged();
}

void SwipeFrame::SetVisibleIndex(int value) {
  if (value == visibleIndex) return;
  visibleIndex = value;
  VisibleIndexChanged(visibleIndex);
  IndexPositionChanged();
}

void ColorFrame::Init(const Engine::Color& color) {
  auto* image = GetComponent<Engine::Image>();
  // An existing image is reused, so calling Init again just recolours the frame.
  if (!image) image = gameObject().AddComponent<Engine::Image>();
  image->SetColor(color);
}

}  // namespace StageTools::UI
