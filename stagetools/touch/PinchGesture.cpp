/*
 * Reads the engine's touch list each frame and branches on its size: none clears the result, one
 * pans, two or more pinch with a pair of touches picked by remembered finger ids. Deltas come from
 * the previous frame's centre and size, so those are stored after the deltas are taken.
 */
#include "stagetools/touch/PinchGesture.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/math/VectorMath.h"
#include "stagetools/touch/TouchPairing.h"

namespace StageTools::TouchControls {

PROUD_REGISTER_COMPONENT(StageTools::TouchControls::PinchGesture, "PinchGesture")

void PinchGesture::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

void PinchGesture::Update() {
  const auto& touches = Engine::Input::Touches();
  if (touches.size() == 1) {
    const Engine::Touch& t = touches.front();
    pinchCenter = t.position;
    // Outside the Moved phase the stored centre may belong to an earlier touch, so no delta is
    // reported.
    deltaPinchCenter = t.phase == Engine::TouchPhase::Moved ? t.position - lastPinchCenter : Engine::Vector2{0, 0};
    lastPinchCenter = t.position;
    ClearSizes();
    return;
  }
  if (touches.empty()) {
    pinchCenter = deltaPinchCenter = {0, 0};
    ClearSizes();
    return;
  }
  const Engine::Touch t1 = PairTouch(touches, touch1FingerId, touch2FingerId);
  const Engine::Touch t2 = PairTouch(touches, touch2FingerId, touch1FingerId);
  pinchSize = Engine::Distance(t1.position, t2.position);
  pinchCenter = t1.position + 0.5f * (t2.position - t1.position);
  // A finger that has just landed or lifted makes the previous size meaningless, so such a frame
  // contributes zero.
  if (TouchMovedOrStationary(t1) && TouchMovedOrStationary(t2)) {
    deltaPinchSize = pinchSize - lastPinchSize;
    deltaPinchCenter = pinchCenter - lastPinchCenter;
  } else {
    deltaPinchSize = 0;
    deltaPinchCenter = {0, 0};
  }
  // Sizes 100, 130, 120 give deltas 30 and -10, and a running total of 20.
  deltaPinchSizeSincePinchStart += deltaPinchSize;
  lastPinchSize = pinchSize;
  lastPinchCenter = pinchCenter;
  // Must follow the stores above, because it replaces the two-finger centre with the remaining
  // finger's position.
  if (TouchEnded(t1)) {
    touch1FingerId = -1;
    lastPinchCenter = pinchCenter = t2.position;
    ClearSizes();
  }
  if (TouchEnded(t2)) {
    touch2FingerId = -1;
    lastPinchCenter = pinchCenter = t1.position;
    ClearSizes();
  }
}

void PinchGesture::ClearSizes() { pinchSize = deltaPinchSize = deltaPinchSizeSincePinchStart = 0; }

}  // namespace StageTools::TouchControls
