#pragma once
// Follows exactly two fingers each frame: the centre between them, their distance and the
// direction of the second seen from the first (degrees clockwise from screen-up), at the
// start, now, changed this frame and summed, in screen pixels. Active from the frame a finger
// of the pair began until a finger of the pair ends.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/math/Types.h"

namespace Engine {
struct Touch;
}

namespace StageTools::TouchControls {

enum class TwoFingerGestureState { Inactive = 0, Active = 1 };

class TwoFingerGesture : public Engine::Component {
 public:
  using GestureStartedDelegate = Engine::Event<TwoFingerGesture*>;
  using GestureMovedDelegate = Engine::Event<TwoFingerGesture*>;
  using GestureEndedDelegate = Engine::Event<TwoFingerGesture*>;

  GestureStartedDelegate Started;
  GestureMovedDelegate Moved;
  GestureEndedDelegate Ended;

  TwoFingerGestureState State() const { return state; }
  Engine::Vector2 InitialPinchCenter() const { return initialPinchCenter; }
  Engine::Vector2 PinchCenter() const { return pinchCenter; }
  Engine::Vector2 DeltaPinchCenter() const { return deltaPinchCenter; }
  Engine::Vector2 TotalDeltaPinchCenter() const { return totalDeltaPinchCenter; }
  float InitialPinchSize() const { return initialPinchSize; }
  float PinchSize() const { return pinchSize; }
  float DeltaPinchSize() const { return deltaPinchSize; }
  float TotalDeltaPinchSize() const { return totalDeltaPinchSize; }
  float InitialAngle() const { return initialAngle; }
  float Angle() const { return angle; }
  float DeltaAngle() const { return deltaAngle; }
  float TotalDeltaAngle() const { return totalDeltaAngle; }

  // The signed angle from v1 to v2 in degrees, brought into [0, 360).
  static float ComputeAngle(Engine::Vector2 v1, Engine::Vector2 v2);
  static float ComputeAngleFromTouches(const Engine::Touch& t1, const Engine::Touch& t2);

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  TwoFingerGestureState state = TwoFingerGestureState::Inactive;
  Engine::Vector2 initialPinchCenter{0, 0}, pinchCenter{0, 0}, deltaPinchCenter{0, 0}, totalDeltaPinchCenter{0, 0};
  float initialPinchSize = 0, pinchSize = 0, deltaPinchSize = 0, totalDeltaPinchSize = 0;
  float initialAngle = 0, angle = 0, deltaAngle = 0, totalDeltaAngle = 0;
  int touch1FingerId = -1;
  int touch2FingerId = -1;
  float lastPinchSize = 0;
  Engine::Vector2 lastPinchCenter{0, 0};
  float lastAngle = 0;

 protected:
  void OnStarted();
  void OnMoved();
  void OnEnded();

 private:
  void ProcessPair(const std::vector<Engine::Touch>& touches);
  // Zeroes every centre, size and angle value; the state and the slots stay.
  void Reset();
};

}  // namespace StageTools::TouchControls
