/*
 * Attaches this rectangle to an edge or the centre of a target rectangle, separately for each
 * axis. UpdateRect turns the chosen snap into an anchor, a pivot, an edge and a shift direction,
 * and SnapAxis applies them to one axis. The result is computed from the target's anchored
 * position, so both rectangles need the same parent for it to line up. Update repeats the work
 * when the target reports a change.
 */
#include "stagetools/ui/layout/RectTransformSnap.h"

#include "platform/engine/ComponentRegistry.h"

namespace StageTools::UI {

using Engine::DrivenTransformProperties;
using Engine::Vector2;

PROUD_REGISTER_COMPONENT(StageTools::UI::RectTransformSnap, "RectTransformSnap")

void RectTransformSnap::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("m_target", &RectTransformSnap::m_target);
  f.Add("m_verticalSnap", &RectTransformSnap::m_verticalSnap);
  f.Add("m_horizontalSnap", &RectTransformSnap::m_horizontalSnap);
  f.Add("m_deltaShift", &RectTransformSnap::m_deltaShift);
}

Engine::RectTransform* RectTransformSnap::Rect() {
  if (!m_Rect) m_Rect = Engine::RectTransformOf(*this);
  return m_Rect.Get();
}

void RectTransformSnap::SetTarget(Engine::RectTransform* value) {
  m_target = value;
  Refresh();
}
void RectTransformSnap::SetVerticalSnap(StageTools::UI::VerticalSnap value) {
  m_verticalSnap = value;
  Refresh();
}
void RectTransformSnap::SetHorizontalSnap(StageTools::UI::HorizontalSnap value) {
  m_horizontalSnap = value;
  Refresh();
}
void RectTransformSnap::SetDeltaShift(const Vector2& value) {
  m_deltaShift = value;
  Refresh();
}

void RectTransformSnap::Update() {
  // Only the target is watched; a change to the own rectangle does not start an update here.
  if (m_target && m_target->HasChanged()) UpdateRect();
}

// anchor is used for both own anchors, pivot is the own pivot, edge is the point on the target
// from 0 (low) to 1 (high), and shiftSign gives the direction of the delta shift.
void RectTransformSnap::SnapAxis(int axis, float anchor, float pivot, float edge, float shiftSign) {
  Engine::RectTransform* rect = Rect();
  const Engine::RectTransform* target = m_target.Get();
  m_Tracker.Add(this, rect,
                axis == 1 ? DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY |
                                DrivenTransformProperties::PivotY | DrivenTransformProperties::AnchoredPositionY
                          : DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                                DrivenTransformProperties::PivotX | DrivenTransformProperties::AnchoredPositionX);
  const float p = target->AnchoredPosition()[axis];
  const float v = target->Pivot()[axis];
  // The size delta stands for the target's size, which holds when its anchors coincide on this
  // axis.
  const float s = target->SizeDelta()[axis];
  Vector2 anchorMin = rect->AnchorMin(), anchorMax = rect->AnchorMax(), ownPivot = rect->Pivot();
  anchorMin[axis] = anchorMax[axis] = anchor;
  ownPivot[axis] = pivot;
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(ownPivot);
  Vector2 position = rect->AnchoredPosition();
  // For a target at 50 with pivot 0.5, size 100 and a shift of 10, TopIn gives 50 + 50 - 10 = 90
  // and TopOut gives 110, while the target's top is at 100.
  position[axis] = p + (edge - v) * s + shiftSign * m_deltaShift[axis];
  rect->SetAnchoredPosition(position);
}

void RectTransformSnap::UpdateRect() {
  // Comes before the early return, so losing the target or choosing None releases what an earlier
  // call drove.
  m_Tracker.Clear();
  const Engine::RectTransform* target = m_target.Get();
  if (!target || !Rect()) return;
  const Vector2 lo = target->AnchorMin(), hi = target->AnchorMax();
  // The In cases put the own pivot on the same side as the target's edge and shift inward; the Out
  // cases use the opposite pivot and shift outward. Center takes the middle of the target's
  // anchors and shifts towards positive values.
  switch (m_verticalSnap) {
    case StageTools::UI::VerticalSnap::None: break;
    case StageTools::UI::VerticalSnap::Center: SnapAxis(1, (lo.y + hi.y) * 0.5f, 0.5f, 0.5f, 1); break;
    case StageTools::UI::VerticalSnap::TopIn: SnapAxis(1, hi.y, 1, 1, -1); break;
    case StageTools::UI::VerticalSnap::TopOut: SnapAxis(1, hi.y, 0, 1, 1); break;
    case StageTools::UI::VerticalSnap::BottomIn: SnapAxis(1, lo.y, 0, 0, 1); break;
    case StageTools::UI::VerticalSnap::BottomOut: SnapAxis(1, lo.y, 1, 0, -1); break;
  }
  // Runs independently of the vertical case, so one axis can snap while the other keeps its own
  // anchors and position.
  switch (m_horizontalSnap) {
    case StageTools::UI::HorizontalSnap::None: break;
    case StageTools::UI::HorizontalSnap::Center: SnapAxis(0, (lo.x + hi.x) * 0.5f, 0.5f, 0.5f, 1); break;
    case StageTools::UI::HorizontalSnap::LeftIn: SnapAxis(0, lo.x, 0, 0, 1); break;
    case StageTools::UI::HorizontalSnap::LeftOut: SnapAxis(0, lo.x, 1, 0, -1); break;
    case StageTools::UI::HorizontalSnap::RightIn: SnapAxis(0, hi.x, 1, 1, -1); break;
    case StageTools::UI::HorizontalSnap::RightOut: SnapAxis(0, hi.x, 0, 1, 1); break;
  }
}

}  // namespace StageTools::UI
