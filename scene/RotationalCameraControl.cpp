/*
 * Orbits the camera around a target point and zooms it. Input sets the wanted yaw, pitch and
 * targetDistance; LateUpdate eases the transform's rotation and the current distance towards them,
 * and PlaceCamera derives the position from slidingTarget, the forward direction and that
 * distance. The rotation therefore has to be set before the position. An Init overload sets the
 * starting state, and limits set afterwards correct an outlying view at once. With rotationEnabled
 * and zoomEnabled both off, the frame update leaves the transform alone, so other code can move
 * the camera.
 */
#include "scene/RotationalCameraControl.h"

#include <cmath>
#include <cstdio>

#include "app/menu/Menu.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "scene/CameraMath.h"
#include "scene/FilterPanel.h"
#include "scene/LocationPointsManager.h"
#include "stagetools/touch/PinchGesture.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::RotationalCameraControl, "RotationalCameraControl")

namespace {
constexpr float SlidingLockSeconds = 0.5f;
constexpr float LogIntervalSeconds = 1.0f;

// Turns an angle such as 350 into -10, so that pitch runs on through zero and can be compared with
// limits on both sides of it.
float PitchFromEuler(float pitch) { return pitch > 90 ? pitch - 360 : pitch; }
bool Inside(float angle, const Limit& limit) { return angle >= limit.Min() && angle <= limit.Max(); }
}  // namespace

void RotationalCameraControl::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("rotationSpeed", &RotationalCameraControl::rotationSpeed);
  f.Add("zoomSpeed", &RotationalCameraControl::zoomSpeed);
}

void RotationalCameraControl::Awake() {
  pinchGesture = GetComponent<StageTools::TouchControls::PinchGesture>();
  if (!pinchGesture) pinchGesture = gameObject().AddComponent<StageTools::TouchControls::PinchGesture>();
}

float RotationalCameraControl::PixelsToInches(float pixels) { return CameraMath::PixelsToInches(pixels); }

// fmod keeps the sign of its input, so a negative remainder gets one more turn: -370 becomes -10,
// then 350.
float RotationalCameraControl::ClampAngle(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

// angleChanged is written only in the last case, so the caller must pass it in as false. With a
// limit of 170 to 190, -175 comes back as 185, the same direction, and the flag stays clear. With
// 20 to 60, an angle of 100 fits neither as 100 nor as 260 and becomes 40 with the flag set.
float RotationalCameraControl::AlignAngleToAngleLimit(float angle, const std::optional<Limit>& angleLimit,
                                                      bool& angleChanged) {
  if (!angleLimit || Inside(angle, *angleLimit)) return angle;
  const float turned = ClampAngle(angle);
  if (Inside(turned, *angleLimit)) return turned;
  if (Inside(360.0f - turned, *angleLimit)) return 360.0f - turned;
  angleChanged = true;
  return (angleLimit->Min() + angleLimit->Max()) * 0.5f;
}

void RotationalCameraControl::Init(const Engine::Vector3& target, const Engine::Vector3& cameraPosition,
                                   float moveUpLimit, float moveDownLimit) {
  transform().SetPosition(cameraPosition);
  InitFromCurrentPosition(target, moveUpLimit, moveDownLimit);
}

void RotationalCameraControl::Init(const Engine::Vector3& target, const Engine::Vector3& cameraPosition,
                                   float moveUpLimit, float moveDownLimit, float pitch, float yaw,
                                   float startDistance) {
  transform().SetPosition(cameraPosition);
  targetPosition = target;
  targetMoveUpLimit = moveUpLimit;
  targetMoveDownLimit = moveDownLimit;
  distance = targetDistance = startDistance;
  horizontalRotation = yaw;
  verticalRotation = pitch;
  slidingTarget = ComputeCurrentTarget();
  transform().SetRotation(Engine::Euler(PitchFromEuler(pitch), yaw, 0));
  LockSmoothSliding();
}

// Expects slidingTarget to hold the point to look at. Distance and angles are measured against
// that point first; only then is slidingTarget moved to the height that belongs to the measured
// pitch.
void RotationalCameraControl::InitFromCurrentPosition() {
  transform().LookAt(slidingTarget);
  distance = targetDistance = Engine::Distance(transform().Position(), slidingTarget);
  const Engine::Vector3 angles = transform().EulerAngles();
  horizontalRotation = angles.y;
  verticalRotation = PitchFromEuler(angles.x);
  slidingTarget = ComputeCurrentTarget();
  LockSmoothSliding();
}

void RotationalCameraControl::InitFromCurrentPosition(const Engine::Vector3& target, float moveUpLimit,
                                                      float moveDownLimit) {
  targetPosition = slidingTarget = target;
  targetMoveUpLimit = moveUpLimit;
  targetMoveDownLimit = moveDownLimit;
  InitFromCurrentPosition();
}

void RotationalCameraControl::RestartInput() {
  downPosition = CameraMath::ReadPrimaryPointer().position;
  downHorizontalRotation = horizontalRotation;
  downVerticalRotation = verticalRotation;
}

// Jumps to the wanted rotation and targetDistance without easing. With rotation and zoom both
// disabled it updates slidingTarget but leaves the camera where it is.
void RotationalCameraControl::ComputeCurrentPosition() {
  slidingTarget = ComputeCurrentTarget();
  if (rotationEnabled) ApplyRotationNow();
  if (rotationEnabled || zoomEnabled) PlaceCamera(targetDistance);
}

// Maps the pitch linearly from the vertical limit to a height offset. With a limit of 10 to 50, up
// 2 and down 1, a pitch of 30 gives 0.5 * 3 - 1 = 0.5. Without a vertical limit the target stays
// at its base height; equal ends are excluded because they would divide by zero.
Engine::Vector3 RotationalCameraControl::ComputeCurrentTarget() const {
  float y = 0;
  const bool slides = targetMoveUpLimit > 0 || targetMoveDownLimit > 0;
  if (slides && verticalAngleLimit && (verticalAngleLimit->Min() > 0 || verticalAngleLimit->Max() > 0) &&
      verticalAngleLimit->Max() != verticalAngleLimit->Min()) {
    const Limit& limit = *verticalAngleLimit;
    y = (verticalRotation - limit.Min()) / (limit.Max() - limit.Min()) * (targetMoveUpLimit + targetMoveDownLimit) -
        targetMoveDownLimit;
  }
  return targetPosition + Engine::Vector3(0, y, 0);
}

// For SlidingLockSeconds after an Init the target sits exactly on its goal, so limits set just
// after the Init take effect without a visible glide; later changes are eased.
void RotationalCameraControl::UpdateSlidingTarget() {
  const Engine::Vector3 goal = ComputeCurrentTarget();
  if (!lockSmoothSliding) {
    slidingTarget = CameraMath::Follow(slidingTarget, goal, Engine::Time::DeltaTime());
    return;
  }
  slidingTarget = goal;
  lockSmoothSlidingCounter += Engine::Time::DeltaTime();
  if (lockSmoothSlidingCounter >= SlidingLockSeconds) lockSmoothSliding = false;
}

void RotationalCameraControl::LockSmoothSliding() {
  lockSmoothSliding = true;
  lockSmoothSlidingCounter = 0;
}

// Both the eased and the wanted distance are clamped, otherwise the easing would carry the camera
// back out of the range.
void RotationalCameraControl::SetDistanceLimit(std::optional<Limit> value) {
  distanceLimit = value;
  if (!distanceLimit) return;
  const float clamped = distanceLimit->Clamp(distance);
  const float clampedTarget = distanceLimit->Clamp(targetDistance);
  if (clamped == distance && clampedTarget == targetDistance) return;
  distance = clamped;
  targetDistance = clampedTarget;
  PlaceCamera(distance);
}

void RotationalCameraControl::SetHorizontalAngleLimit(std::optional<Limit> value) {
  horizontalAngleLimit = value;
  bool changed = false;
  horizontalRotation = AlignAngleToAngleLimit(horizontalRotation, horizontalAngleLimit, changed);
  if (!changed) return;
  ApplyRotationNow();
  PlaceCamera(distance);
}

void RotationalCameraControl::SetVerticalAngleLimit(std::optional<Limit> value) {
  verticalAngleLimit = value;
  bool changed = false;
  verticalRotation = AlignAngleToAngleLimit(verticalRotation, verticalAngleLimit, changed);
  if (!changed) return;
  ApplyRotationNow();
  PlaceCamera(distance);
}

void RotationalCameraControl::LateUpdate() {
  UpdateSlidingTarget();
  // The menu takes the input; under the open filter panel only the labels follow its switches.
  if (Menu::MenuOpened()) return;
  if (FilterPanel::FilterPanelOpened()) {
    UpdateLabels();
    return;
  }
  const bool moving = rotationEnabled || zoomEnabled;
  if (moving) {
    const int touchCount = Engine::Input::TouchCount();
    // A changed finger count makes ReadRotationInput restart the drag; without that, lifting one
    // finger of a pinch could make the view jump by the offset from an outdated start point.
    touchCountChanged = touchCount != prevTouchCount;
    prevTouchCount = touchCount;
    if (rotationEnabled) ReadRotationInput();
    if (zoomEnabled) ReadZoomInput();
  }
  const float dt = Engine::Time::DeltaTime();
  if (rotationEnabled)
    transform().SetRotation(
        CameraMath::Follow(transform().Rotation(), Engine::Euler(verticalRotation, horizontalRotation, 0), dt));
  if (moving) {
    distance = CameraMath::Follow(distance, targetDistance, dt);
    PlaceCamera(distance);
    LogState();
    UpdateLabels();
  }
}

void RotationalCameraControl::UpdateLabels() {
  if (!locationPointsManager) locationPointsManager = Engine::FindObjectOfType<LocationPointsManager>();
  if (locationPointsManager) locationPointsManager->UpdateLocationPointLabels();
}

void RotationalCameraControl::ReadRotationInput() {
  if (Engine::Input::TouchCount() >= 2) return;
  const CameraMath::PrimaryPointer pointer = CameraMath::ReadPrimaryPointer();
  if (pointer.down) pressOverUi = CameraMath::OverUserInterface(pointer.position);
  if (pointer.down || touchCountChanged) RestartInput();
  if (!pointer.held || pressOverUi) return;
  const Engine::Vector2 offset = pointer.position - downPosition;
  const Engine::Vector2 degrees(PixelsToInches(offset.x) * rotationSpeed, -PixelsToInches(offset.y) * rotationSpeed);
  horizontalRotation = downHorizontalRotation + degrees.x;
  verticalRotation = downVerticalRotation + degrees.y;
  // An angle is stopped at a limit only when the drag pushes outwards, so one that starts outside
  // can be dragged back without a jump. The start point stays put: from 30 with a maximum of 45, a
  // drag of 40 degrees stops at 45, and the yaw leaves it once the drag falls below 15.
  if (const auto& h = horizontalAngleLimit) {
    if (degrees.x < 0 && horizontalRotation < h->Min()) horizontalRotation = h->Min();
    if (degrees.x > 0 && horizontalRotation > h->Max()) horizontalRotation = h->Max();
  }
  if (const auto& v = verticalAngleLimit) {
    if (degrees.y < 0 && verticalRotation < v->Min()) verticalRotation = v->Min();
    if (degrees.y > 0 && verticalRotation > v->Max()) verticalRotation = v->Max();
  }
}

void RotationalCameraControl::ReadZoomInput() {
  const float amount = Engine::Input::TouchCount() == 2 && pinchGesture
                           ? PixelsToInches(pinchGesture->DeltaPinchSize())
                           : Engine::Input::GetAxis("Mouse ScrollWheel");
  // Also keeps the zoom-out message from being sent again in frames without zoom input.
  if (amount == 0) return;
  targetDistance *= CameraMath::ZoomFactor(amount, zoomSpeed);
  if (distanceLimit) {
    if (targetDistance < distanceLimit->Min()) targetDistance = distanceLimit->Min();
    // Going past the maximum sends the message, resting on it does not: with a maximum of 20 and a
    // factor of 1.1, 19 becomes 20.9 and is set back to 20.
    if (targetDistance > distanceLimit->Max()) {
      targetDistance = distanceLimit->Max();
      gameObject().SendMessage(MaxZoomOutMessage);
    }
  }
  if (targetDistance < 0) targetDistance = 0;
}

void RotationalCameraControl::PlaceCamera(float atDistance) {
  transform().SetPosition(slidingTarget - transform().Forward() * atDistance);
}

void RotationalCameraControl::ApplyRotationNow() {
  transform().SetRotation(Engine::Euler(verticalRotation, horizontalRotation, 0));
}

// Writes at most one line per LogIntervalSeconds and skips a text equal to the last one, so a
// camera at rest stays silent. The initial lastLogTime of -1 lets the first line out at once.
void RotationalCameraControl::LogState() {
  const float now = Engine::Time::TimeSinceStart();
  if (lastLogTime >= 0 && now - lastLogTime < LogIntervalSeconds) return;
  char line[96];
  std::snprintf(line, sizeof line, "Camera: yaw %.1f pitch %.1f distance %.1f", static_cast<double>(horizontalRotation),
                static_cast<double>(verticalRotation), static_cast<double>(distance));
  if (line == lastLogLine) return;
  lastLogLine = line;
  lastLogTime = now;
  Engine::Log::Info(line);
}

}  // namespace Game
