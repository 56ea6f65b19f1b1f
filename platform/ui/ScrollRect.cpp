/*
 * Scrolls a content rectangle inside a view by writing its anchored position. The pointer handlers
 * and LateUpdate first refresh the cached view and content bounds, then ask CalculateOffset how
 * far a proposed position lies outside the limits. OnBeginDrag records the starting point that
 * OnDrag measures from, so OnDrag does nothing without it. LateUpdate turns drag movement into
 * velocity, and once the drag ends it applies the spring or the inertia. It finishes by comparing
 * bounds and position with the last reported ones and notifies listeners on a difference.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/MathUtils.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::ScrollRect, "ScrollRect")

void ScrollRect::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("content", &ScrollRect::content);
  f.Add("viewport", &ScrollRect::viewport);
  f.Add("horizontal", &ScrollRect::horizontal);
  f.Add("vertical", &ScrollRect::vertical);
  f.Add("movementType", &ScrollRect::movementType);
  f.Add("elasticity", &ScrollRect::elasticity);
  f.Add("inertia", &ScrollRect::inertia);
  f.Add("decelerationRate", &ScrollRect::decelerationRate);
  f.Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

namespace {

// Critically damped spring towards target (the closed form of Game Programming Gems 4,
// 1.10); it never overshoots the target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // The polynomial approximates e^x, so decay is close to e^-x without calling exp. With
  // smoothTime 0.1 and deltaTime 0.02, omega is 20, x is 0.4 and decay is about 0.670.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * deltaTime;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // The comparisons agree when the output has passed the target from the side it started on.
  // Snapping there and dropping the speed prevents oscillation after a long frame.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    speed = 0;
  }
  return output;
}

// Resistance of an elastic view dragged beyond its content: the further, the less it follows.
float RubberDelta(float overStretching, float viewSize) {
  // The result keeps the sign of the overstretch and stays below viewSize in magnitude. With a
  // view of 100, pulling 100 too far gives 100 * (1 - 1 / 1.55), about 35.5.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  return RectTransformOf(*this);
}

void ScrollRect::OnEnable() { UpdateBounds(); }

// Clearing the drag makes later OnDrag calls do nothing until a new OnBeginDrag, and clearing the
// velocity keeps old inertia from resuming on re-enable.
void ScrollRect::OnDisable() {
  dragging = false;
  scrolling = false;
  velocity = {0, 0};
}

void ScrollRect::UpdateBounds() {
  const RectTransform* view = ViewRect();
  if (!view) return;
  viewBounds = {view->GetRect().Min(), view->GetRect().Max()};
  const RectTransform* c = content.Get();
  if (!c) {
    contentBounds = {};
    return;
  }
  // The corners go through world space into the view's space, so the content's own rotation and
  // scale are included in the box.
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  const Matrix4x4 toView = view->WorldToLocalMatrix();
  // Inverted infinities let the first corner set both limits.
  Vector2 lo(Infinity), hi(-Infinity);
  for (const Vector3& corner : corners) {
    const Vector2 p(toView * Vector4(corner, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
  const Vector2 viewSize = viewBounds.Size();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewSize[axis] - size[axis];
    if (excess <= 0) continue;
    // The shift keeps the pivot's side in place and puts the padding on the other side. With a
    // view of 100, content of 60 and pivot 1, the excess is 40 and the centre moves down by 20, so
    // the upper edge stays where it was.
    centre[axis] -= excess * (c->Pivot()[axis] - 0.5f);
    size[axis] = viewSize[axis];
  }
  contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset(0, 0);
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 lo = contentBounds.min + delta, hi = contentBounds.max + delta;
  if (horizontal) {
    // A negative minOffset is a gap at the left edge, a positive maxOffset a gap at the right.
    // With a view of 0..100 and content of 10..210, minOffset is -10, the move that closes the
    // gap. The 0.001 tolerance keeps rounding noise from waking the spring.
    const float minOffset = viewBounds.min.x - lo.x, maxOffset = viewBounds.max.x - hi.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    const float minOffset = viewBounds.min.y - lo.y, maxOffset = viewBounds.max.y - hi.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  // A disabled axis keeps its current coordinate, whatever the caller computed for it.
  if (!horizontal) position.x = c->AnchoredPosition().x;
  if (!vertical) position.y = c->AnchoredPosition().y;
  if (position == c->AnchoredPosition()) return;
  c->SetAnchoredPosition(position);
  // The cached bounds must follow the move, because LateUpdate compares them and CalculateOffset
  // measures from them.
  UpdateBounds();
}

float ScrollRect::NormalizedPositionOf(int axis) {
  UpdateBounds();
  const float contentSize = contentBounds.Size()[axis], viewSize = viewBounds.Size()[axis];
  // This case also avoids dividing by a zero scrollable range.
  if (contentSize <= viewSize || Approximately(contentSize, viewSize))
    return viewBounds.min[axis] > contentBounds.min[axis] ? 1.0f : 0.0f;
  // With a view of 0..100 and content of -50..250, this is 50 / 200 = 0.25.
  return (viewBounds.min[axis] - contentBounds.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedPositionOf(0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedPositionOf(1); }

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
  // The inverse of NormalizedPositionOf: with 200 units hidden and a view starting at 0, value
  // 0.25 puts the content's lower edge at -50. The value is not clamped, so one outside 0..1
  // places the content beyond its edges.
  const float contentMin = viewBounds.min[axis] - value * hidden;
  Vector2 position = c->AnchoredPosition();
  const float target = position[axis] + contentMin - contentBounds.min[axis];
  if (position[axis] == target) return;
  position[axis] = target;
  // Writing directly, not through SetContentAnchoredPosition, lets code position an axis that is
  // disabled for scrolling.
  c->SetAnchoredPosition(position);
  // Leftover inertia would carry the content away from the requested place.
  velocity[axis] = 0;
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button == InputButton::Left) velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  const RectTransform* view = ViewRect();
  if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !view || !content) return;
  UpdateBounds();
  // The conversion below may fail and leave this untouched, so a start point from an earlier drag
  // must not remain.
  pointerStartLocalCursor = {0, 0};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, pointerStartLocalCursor);
  contentStartPosition = content->AnchoredPosition();
  dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button == InputButton::Left) dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  const RectTransform* view = ViewRect();
  if (!dragging || eventData.button != InputButton::Left || !IsActiveAndEnabled() || !view || !content) return;
  Vector2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, cursor)) return;
  UpdateBounds();
  // Measuring from the start of the drag, not from the last event, keeps the rubber-band reduction
  // from accumulating.
  Vector2 position = contentStartPosition + (cursor - pointerStartLocalCursor);
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  // This puts the content exactly at its limit. Elastic then gives back part of the excess: for an
  // offset of -100 in a view of 100, it ends about 35.5 beyond the edge.
  position += offset;
  if (movementType == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1;  // wheel up shows what lies above
  if (vertical && !horizontal) {
    // A view with one axis takes the stronger wheel component, so sideways scrolling also moves a
    // vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (eventData.IsScrolling()) scrolling = true;
  Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  // Only Clamped is corrected here; Elastic may pass the edge and is pulled back in LateUpdate.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  const float deltaTime = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset({0, 0});
  // The drag velocity below divides by deltaTime, so a frame without elapsed time skips movement.
  if (deltaTime > 0) {
    if (!dragging && (offset != Vector2(0, 0) || velocity != Vector2(0, 0))) {
      Vector2 position = c->AnchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
          float speed = velocity[axis];
          // In a frame with wheel input the spring is three times slower, so it works less against
          // the wheel.
          const float smoothTime = scrolling ? elasticity * 3.0f : elasticity;
          position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
          if (std::fabs(speed) < 1) speed = 0;
          velocity[axis] = speed;
        } else if (inertia) {
          // The power makes the decay independent of frame rate: at 0.135, two half-second steps
          // of about 0.367 multiply to the same 0.135 as one full second.
          velocity[axis] *= std::pow(decelerationRate, deltaTime);
          if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
          position[axis] += velocity[axis] * deltaTime;
        } else {
          velocity[axis] = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        offset = CalculateOffset(position - c->AnchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging && inertia) {
      // prevPosition still holds the position from the previous update, so the difference is the
      // movement since then.
      const Vector2 dragVelocity = (c->AnchoredPosition() - prevPosition) / deltaTime;
      // Blending smooths uneven pointer input: at 0.02 seconds the velocity moves 20% towards the
      // new one. Holding still before release therefore lets it fade.
      velocity = Lerp(velocity, dragVelocity, deltaTime * 10);
    }
  }
  if (!(viewBounds == prevViewBounds) || !(contentBounds == prevContentBounds) || c->AnchoredPosition() != prevPosition) {
    // The new state is stored before the listeners run, so a move made by a listener is noticed in
    // the next update.
    prevViewBounds = viewBounds;
    prevContentBounds = contentBounds;
    prevPosition = c->AnchoredPosition();
    onValueChanged.Invoke(NormalizedPosition());
  }
  scrolling = false;
}

}  // namespace Engine
