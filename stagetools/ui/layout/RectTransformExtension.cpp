/*
 * Translates edge, size and position values to and from the rectangle's offsets, size delta and
 * anchored position, keeping no copy of its own. The accessors use the rectangle without a null
 * check, so it must exist whenever one is called.
 */
#include "stagetools/ui/layout/RectTransformExtension.h"

namespace StageTools::UI {

using Engine::Vector2;

float RectTransformExtension::Left() const { return RectTransform()->OffsetMin().x; }
void RectTransformExtension::SetLeft(float value) {
  // The whole vector is read first so that the other component, here the bottom edge, keeps its
  // value.
  Vector2 v = RectTransform()->OffsetMin();
  v.x = value;
  RectTransform()->SetOffsetMin(v);
}

// The sign turns the offset into an inset: an edge 20 units inside the right anchor has offset max
// x -20 and reads as 20.
float RectTransformExtension::Right() const { return -RectTransform()->OffsetMax().x; }
void RectTransformExtension::SetRight(float value) {
  Vector2 v = RectTransform()->OffsetMax();
  v.x = -value;
  RectTransform()->SetOffsetMax(v);
}

float RectTransformExtension::Top() const { return -RectTransform()->OffsetMax().y; }
void RectTransformExtension::SetTop(float value) {
  Vector2 v = RectTransform()->OffsetMax();
  v.y = -value;
  RectTransform()->SetOffsetMax(v);
}

float RectTransformExtension::Bottom() const { return RectTransform()->OffsetMin().y; }
void RectTransformExtension::SetBottom(float value) {
  Vector2 v = RectTransform()->OffsetMin();
  v.y = value;
  RectTransform()->SetOffsetMin(v);
}

float RectTransformExtension::Width() const { return RectTransform()->Width(); }
void RectTransformExtension::SetWidth(float value) {
  Vector2 v = RectTransform()->SizeDelta();
  // On stretched anchors this is not the final width: with anchors 300 apart, setting 100 makes
  // Width return 400.
  v.x = value;
  RectTransform()->SetSizeDelta(v);
}

float RectTransformExtension::Height() const { return RectTransform()->Height(); }
void RectTransformExtension::SetHeight(float value) {
  Vector2 v = RectTransform()->SizeDelta();
  v.y = value;
  RectTransform()->SetSizeDelta(v);
}

float RectTransformExtension::X() const { return RectTransform()->AnchoredPosition().x; }
void RectTransformExtension::SetX(float value) {
  // Both anchored coordinates are written together, so y is carried over unchanged.
  Vector2 v = RectTransform()->AnchoredPosition();
  v.x = value;
  RectTransform()->SetAnchoredPosition(v);
}

float RectTransformExtension::Y() const { return RectTransform()->AnchoredPosition().y; }
void RectTransformExtension::SetY(float value) {
  Vector2 v = RectTransform()->AnchoredPosition();
  v.y = value;
  RectTransform()->SetAnchoredPosition(v);
}

}  // namespace StageTools::UI
