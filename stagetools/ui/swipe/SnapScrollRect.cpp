/*
 * Makes a scroll view settle on whole pages, treating both axes alike through an axis number, 0
 * for horizontal and 1 for vertical. The end of a drag picks a page and SnapTo records its
 * position as the target; LateUpdate then moves towards it frame by frame and raises the index
 * event on arrival. SetIndex skips the movement and jumps. Page numbers are not stored but derived
 * from the scroll position and the current sizes.
 */
#include "stagetools/ui/swipe/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/math/MathUtils.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::SnapScrollRect, "SnapScrollRect")

void SnapScrollRect::DeclareFields(Engine::FieldList& f) {
  ScrollRect::DeclareFields(f);
  f.Add("m_HorizontalSnap", &SnapScrollRect::m_HorizontalSnap);
  f.Add("m_VerticalSnap", &SnapScrollRect::m_VerticalSnap);
}

float SnapScrollRect::ViewSize(int axis) const {
  const Engine::RectTransform* view = ViewRect();
  return view ? view->Size()[axis] : 0.0f;
}

float SnapScrollRect::ContentSize(int axis) const {
  const Engine::RectTransform* c = Content();
  return c ? c->Size()[axis] : 0.0f;
}

int SnapScrollRect::MaxIndex(int axis) const {
  const float v = ViewSize(axis), c = ContentSize(axis);
  if (v <= 0) return 0;  // no page size: a single page
  // Viewport 100 and content 300 give 2, so pages 0 to 2; content 250 gives 1, as a partial page
  // does not count.
  return std::max(0, static_cast<int>(std::floor((c - v) / v)));
}

float SnapScrollRect::IndexToNormalizedPosition(int axis, int index) const {
  const float v = ViewSize(axis), c = ContentSize(axis);
  // Also keeps the division below from meeting zero when both sizes are equal. With 100 and 300,
  // index 1 lies at 100 / 200 = 0.5.
  if (v >= c) return 0;
  return v * static_cast<float>(index) / (c - v);
}

int SnapScrollRect::NormalizedPositionToIndex(int axis, float position) const {
  const float v = ViewSize(axis), c = ContentSize(axis);
  if (v == 0) return 0;
  return Engine::RoundToInt((c - v) * position / v);
}

int SnapScrollRect::HorizontalIndex() { return Index(0); }
int SnapScrollRect::VerticalIndex() { return Index(1); }
void SnapScrollRect::SetHorizontalIndex(int value) { SetIndex(0, value); }
void SnapScrollRect::SetVerticalIndex(int value) { SetIndex(1, value); }

void SnapScrollRect::SetIndex(int axis, int value) {
  // The snap and the velocity are both stopped first, or the next LateUpdate would carry the view
  // off the page set here. The event follows even if the page is unchanged, with the clamped
  // value.
  snap[axis].moving = false;
  Engine::Vector2 v = Velocity();
  v[axis] = 0;
  SetVelocity(v);
  value = Engine::Clamp(value, 0, MaxIndex(axis));
  ScrollRect::SetNormalizedPosition(IndexToNormalizedPosition(axis, value), axis);
  IndexChanged(axis).Invoke(value);
}

void SnapScrollRect::SnapTo(int axis, int index) {
  index = Engine::Clamp(index, 0, MaxIndex(axis));
  // Only the target is set here; no index event is raised until LateUpdate reaches it.
  snap[axis].target = IndexToNormalizedPosition(axis, index);
  snap[axis].moving = true;
}

void SnapScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
  ScrollRect::OnBeginDrag(eventData);
  if (eventData.button != Engine::InputButton::Left || !IsActiveAndEnabled()) return;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Snaps(axis)) continue;
    // Stopped so that LateUpdate does not pull against the pointer.
    snap[axis].moving = false;
    (axis == 0 ? m_OnBeginHorizontalDrag : m_OnBeginVerticalDrag).Invoke(Index(axis));
  }
}

void SnapScrollRect::OnEndDrag(Engine::PointerEventData& eventData) {
  ScrollRect::OnEndDrag(eventData);
  for (int axis = 0; axis < 2; ++axis) {
    if (!Snaps(axis)) continue;
    const float v = ViewSize(axis);
    // The unrounded page number: viewport 100, content 300 and position 0.6 give 1.2. A last
    // movement with negative delta then picks page 2, a positive one page 1, and none rounds to 1.
    const float x = v == 0 ? 0.0f : (ContentSize(axis) - v) * Position(axis) / v;
    const float delta = eventData.delta[axis];
    const int index = delta < 0 ? static_cast<int>(std::ceil(x)) : delta > 0 ? static_cast<int>(std::floor(x)) : Index(axis);
    // Past either end the index can fall outside the pages; SnapTo clamps it.
    SnapTo(axis, index);
    Engine::Vector2 velocity = Velocity();
    // Remaining inertia would compete with the snap movement.
    velocity[axis] = 0;
    SetVelocity(velocity);
  }
}

void SnapScrollRect::LateUpdate() {
  // The base moves the content first, so the snap has the last word on this frame's position.
  ScrollRect::LateUpdate();
  // Unscaled time keeps the snap running while game time is stopped. A frame of 1/60 s covers a
  // sixth of the remaining distance.
  const float factor = Engine::Time::UnscaledDeltaTime() * 10;
  for (int axis = 0; axis < 2; ++axis) {
    if (!snap[axis].moving) continue;
    const float position = Engine::Lerp(Position(axis), snap[axis].target, factor);
    if (std::fabs(position - snap[axis].target) < 0.001f) {
      ScrollRect::SetNormalizedPosition(snap[axis].target, axis);
      // Cleared before the event, so a handler can start another snap without it being cancelled
      // here.
      snap[axis].moving = false;
      IndexChanged(axis).Invoke(Index(axis));
    } else {
      ScrollRect::SetNormalizedPosition(position, axis);
    }
  }
}

void SnapScrollRect::OnRectTransformDimensionsChange() {
  ScrollRect::OnRectTransformDimensionsChange();
  // Setting the index again places the view exactly on a page for the new sizes. It also ends a
  // running snap and raises the index event.
  if (m_VerticalSnap) SetVerticalIndex(VerticalIndex());
  if (m_HorizontalSnap) SetHorizontalIndex(HorizontalIndex());
}

}  // namespace StageTools::UI
