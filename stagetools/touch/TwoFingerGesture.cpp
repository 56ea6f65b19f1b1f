/*
 * Measures a pair of fingers each frame and reports the gesture through three events. With two or
 * more touches ProcessPair binds both slots through PairTouch, computes the current values, raises
 * Started, Moved and Ended as the phases require, and stores the values from which the next
 * frame's differences are taken. Totals add up those differences until Reset clears them.
 */
#include "stagetools/touch/TwoFingerGesture.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/math/VectorMath.h"
#include "stagetools/touch/TouchPairing.h"

namespace StageTools::TouchControls {

PROUD_REGISTER_COMPONENT(StageTools::TouchControls::TwoFingerGesture, "TwoFingerGesture")

void TwoFingerGesture::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

float TwoFingerGesture::ComputeAngle(Engine::Vector2 v1, Engine::Vector2 v2) {
  // Clockwise is positive, and the factor turns radians into degrees. From (0, 1) to (1, 0) this
  // is atan2(1, 0), 90 degrees; to (-1, 0) it is -90, which becomes 270 below.
  float result = std::atan2(v1.y * v2.x - v1.x * v2.y, v1.x * v2.x + v1.y * v2.y) * 57.295776f;
  result = std::fmod(result, 360.0f);
  if (result < 0) result += 360.0f;
  return result;
}

float TwoFingerGesture::ComputeAngleFromTouches(const Engine::Touch& t1, const Engine::Touch& t2) {
  return ComputeAngle({0, 1}, t2.position - t1.position);
}

void TwoFingerGesture::Update() {
  const auto& touches = Engine::Input::Touches();
  if (touches.size() == 1) {
    if (TouchEnded(touches.front())) {
      touch1FingerId = touch2FingerId = -1;
      state = TwoFingerGestureState::Inactive;
      Reset();
    }
  } else if (touches.empty()) {
    state = TwoFingerGestureState::Inactive;
    Reset();
  } else {
    ProcessPair(touches);
  }
}

void TwoFingerGesture::ProcessPair(const std::vector<Engine::Touch>& touches) {
  const Engine::Touch t1 = PairTouch(touches, touch1FingerId, touch2FingerId);
  // Must follow the first call, which may have just filled touch1FingerId; with both slots at -1
  // the pair becomes the first two touches of the list.
  const Engine::Touch t2 = PairTouch(touches, touch2FingerId, touch1FingerId);
  pinchSize = Engine::Distance(t1.position, t2.position);
  angle = ComputeAngleFromTouches(t1, t2);
  pinchCenter = t1.position + 0.5f * (t2.position - t1.position);

  if (t1.phase == Engine::TouchPhase::Began || t2.phase == Engine::TouchPhase::Began) {
    initialPinchSize = pinchSize;
    initialPinchCenter = pinchCenter;
    initialAngle = angle;
    state = TwoFingerGestureState::Active;
    OnStarted();
  }
  // A frame in which either finger begins or ends gets zero deltas, but its values are still
  // stored as the last ones, so the next difference starts from them.
  if (TouchMovedOrStationary(t1) && TouchMovedOrStationary(t2)) {
    deltaPinchSize = pinchSize - lastPinchSize;
    deltaPinchCenter = pinchCenter - lastPinchCenter;
    deltaAngle = angle - lastAngle;
    // Takes the short way across the 0/360 seam: from 350 to 10 the difference of -340 becomes 20,
    // and from 10 to 350 the 340 becomes -20.
    if (deltaAngle < -180.0f) deltaAngle += 360.0f;
    else if (deltaAngle > 180.0f) deltaAngle -= 360.0f;
    OnMoved();
  } else {
    deltaPinchSize = 0;
    deltaPinchCenter = {0, 0};
    deltaAngle = 0;
  }
  totalDeltaPinchSize += deltaPinchSize;
  totalDeltaPinchCenter += deltaPinchCenter;
  totalDeltaAngle += deltaAngle;
  lastPinchSize = pinchSize;
  lastPinchCenter = pinchCenter;
  lastAngle = angle;

  bool ended = false;
  if (TouchEnded(t1)) {
    touch1FingerId = -1;
    ended = true;
  }
  if (TouchEnded(t2)) {
    touch2FingerId = -1;
    ended = true;
  }
  if (ended) {
    state = TwoFingerGestureState::Inactive;
    // Raised before Reset, so listeners can still read the final values and totals, though the
    // state is already Inactive.
    OnEnded();
    Reset();
  }
}

void TwoFingerGesture::Reset() {
  initialPinchCenter = pinchCenter = deltaPinchCenter = totalDeltaPinchCenter = lastPinchCenter = {0, 0};
  initialPinchSize = pinchSize = deltaPinchSize = totalDeltaPinchSize = lastPinchSize = 0;
  initialAngle = angle = deltaAngle = totalDeltaAngle = lastAngle = 0;
}

void TwoFingerGesture::OnStarted() {
  if (!Started.Empty()) Started.Invoke(this);
}
void TwoFingerGesture::OnMoved() {
  if (!Moved.Empty()) Moved.Invoke(this);
}
void TwoFingerGesture::OnEnded() {
  if (!Ended.Empty()) Ended.Invoke(this);
}

}  // namespace StageTools::TouchControls
