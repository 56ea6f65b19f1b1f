/*
 * Keeps the camera on a sphere around a point, described by yaw, pitch and distance.
 * SetCameraTarget chooses the point and either jumps there or starts a flight;
 * InitFromCurrentPosition then reads the orbit values back from the transform. In LateUpdate a
 * running flight comes first; otherwise input changes the wanted values and UpdateByCurrentState
 * clamps them and moves the camera smoothly towards them. Other code may write the same values
 * directly, and the next update picks them up. While the move control has the camera, active is
 * false and LateUpdate does nothing.
 */
#include "games/puzzle/camera/RotationalCameraControl.h"

#include <algorithm>

#include "games/puzzle/SceneSingleton.h"
#include "games/puzzle/camera/CameraTarget.h"
#include "games/puzzle/camera/MoveCameraControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "scene/CameraMath.h"
#include "stagetools/touch/PinchGesture.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::RotationalCameraControl, "PuzzleRotationalCameraControl")

namespace {
// Brings Euler angles above 90 into the signed range the pitch limits use: 350 becomes -10, while
// 40 stays 40.
float PitchFromEuler(float pitch) { return pitch > 90 ? pitch - 360 : pitch; }
// The pitch range of a target; the default range without one.
constexpr float DefaultMinPitch = 5;
constexpr float DefaultMaxPitch = 70;
}  // namespace

void RotationalCameraControl::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("initialCameraTarget", &RotationalCameraControl::initialCameraTarget);
  f.Add("rotationSpeed", &RotationalCameraControl::rotationSpeed);
  f.Add("zoomSpeed", &RotationalCameraControl::zoomSpeed);
  f.Add("userInputEnabled", &RotationalCameraControl::userInputEnabled);
}

RotationalCameraControl* RotationalCameraControl::Instance() {
  return SceneSingleton<RotationalCameraControl>::Instance();
}

void RotationalCameraControl::SetInitialCameraTarget(CameraTarget* value) { initialCameraTarget = value; }

void RotationalCameraControl::Awake() {
  // The puzzle's orbit control always brings its own tracker.
  pinchGesture = gameObject().AddComponent<StageTools::TouchControls::PinchGesture>();
}

void RotationalCameraControl::Start() {
  if (initialCameraTarget) SetCameraTarget(initialCameraTarget, false);
}

// Created on first use and switched off at once, so it does not compete with the orbit for the
// camera before it is activated.
MoveCameraControl* RotationalCameraControl::MoveControl() {
  if (!moveCameraControl) {
    moveCameraControl = gameObject().AddComponent<MoveCameraControl>();
    moveCameraControl->SetActive(false);
  }
  return moveCameraControl.Get();
}

// A null target leaves the orbited point and the distance limits as they were. A target without a
// camera position keeps the camera where it stands.
void RotationalCameraControl::SetCameraTarget(CameraTarget* newTarget, bool animateTransition) {
  if (moveCameraControl) moveCameraControl->SetActive(false);
  active = true;
  cameraTarget = newTarget;
  if (!newTarget) return;
  const Engine::Vector3 markerPosition =
      newTarget->cameraPosition ? newTarget->cameraPosition->Position() : transform().Position();
  // A sliding target is jumped to even when a flight is asked for. Its point depends on the pitch,
  // so InitFromCurrentPosition has to read the pitch before RecalculateTargetPosition can use it.
  if (!animateTransition || newTarget->verticalSlide) {
    target = newTarget->Target();
    transform().SetPosition(markerPosition);
    InitFromCurrentPosition();
    RecalculateTargetPosition();
  } else {
    transitionStartPosition = transform().Position();
    transitionStartRotation = transform().Rotation();
    transitionEndPosition = markerPosition;
    const Engine::Vector3 towards = newTarget->Target() - markerPosition;
    // A marker exactly on the target gives no direction to look in, so the rotation at the start
    // is kept.
    transitionEndRotation =
        Engine::SqrMagnitude(towards) > 0 ? Engine::LookRotation(towards) : transitionStartRotation;
    target = newTarget->Target();
    transitionEasing.emplace(0.0f, 1.0f, TransitionSeconds, StageTools::Easing::EasingType::OutCubic);
  }
  minDistance = newTarget->minDistance;
  maxDistance = newTarget->maxDistance;
}

void RotationalCameraControl::ResetToInitialPosition() { SetCameraTarget(cameraTarget, true); }

// The camera is turned to the target before the angles are read, so yaw and pitch describe the
// view onto that point. Setting distance and targetDistance to the same value keeps the zoom from
// drifting afterwards.
void RotationalCameraControl::InitFromCurrentPosition() {
  if (target) transform().LookAt(*target);
  if (target) distance = targetDistance = Engine::Distance(transform().Position(), *target);
  const Engine::Vector3 angles = transform().EulerAngles();
  horizontalRotation = angles.y;
  verticalRotation = PitchFromEuler(angles.x);
  if (cameraTarget && cameraTarget->useMoveCamera) {
    active = false;
    MoveControl()->ActiveFromCurrentPosition();
  } else {
    active = true;
    if (moveCameraControl) moveCameraControl->SetActive(false);
  }
}

void RotationalCameraControl::RecalculateTargetPosition() {
  if (!cameraTarget || !cameraTarget->verticalSlide) return;
  target = TargetPositionRecalculation(cameraTarget->Target(), cameraTarget->verticalSlideUp,
                                       cameraTarget->verticalSlideDown, verticalRotation);
}

Engine::Vector3 RotationalCameraControl::TargetPositionRecalculation(const Engine::Vector3& originalTargetPosition,
                                                                     float verticalSlideUp, float verticalSlideDown,
                                                                     float pitch) {
  // With slides of 0.5 and 0.8 the point rises 1.3 / 65 = 0.02 per degree, so a pitch of 40 lifts
  // it by 35 * 0.02 = 0.7 and a pitch of 5 leaves it in place.
  return originalTargetPosition +
         Engine::Vector3(0, (verticalSlideUp + verticalSlideDown) / SlidePitchSpan * (pitch - SlidePitchStart), 0);
}

// Makes the present pointer position and angles the new zero of the drag, so the next offset is
// measured from here.
void RotationalCameraControl::RestartInput() {
  downPosition = CameraMath::ReadPrimaryPointer().position;
  downHorizontalRotation = horizontalRotation;
  downVerticalRotation = verticalRotation;
}

void RotationalCameraControl::LateUpdate() {
  if (!active) return;
  if (transitionEasing) {
    StepTransition();
    return;
  }
  if (!target) return;
  // Seen even while input is off: the menu switches it off under the pointer.
  const CameraMath::PrimaryPointer pointer = CameraMath::ReadPrimaryPointer();
  // Set only on the press, so a drag that starts on the interface stays ignored after the pointer
  // leaves it.
  if (pointer.down) pressOverUi = CameraMath::OverUserInterface(pointer.position);
  if (userInputEnabled) {
    ReadRotationInput();
    ReadZoomInput();
  }
  UpdateByCurrentState();
}

void RotationalCameraControl::StepTransition() {
  transitionEasing->Update();
  const float t = transitionEasing->Value();
  transform().SetPosition(Engine::LerpUnclamped(transitionStartPosition, transitionEndPosition, t));
  transform().SetRotation(Engine::SlerpUnclamped(transitionStartRotation, transitionEndRotation, t));
  if (!transitionEasing->Finished()) return;
  transitionEasing.reset();
  // The orbit values must be taken from the end pose before RestartInput copies them; otherwise a
  // finger held through the flight would turn the camera from its old angles.
  InitFromCurrentPosition();
  RestartInput();
}

void RotationalCameraControl::ReadRotationInput() {
  const int touchCount = Engine::Input::TouchCount();
  const bool touchCountChanged = touchCount != prevTouchCount;
  // Stored before the two-finger return, so lifting one finger counts as a change and restarts the
  // drag at the remaining finger instead of making the view jump.
  prevTouchCount = touchCount;
  if (touchCount >= 2) return;
  const CameraMath::PrimaryPointer pointer = CameraMath::ReadPrimaryPointer();
  if (pointer.down || touchCountChanged) RestartInput();
  if (!pointer.held || pressOverUi) return;
  const Engine::Vector2 offset = pointer.position - downPosition;
  // Angles come from the whole offset since the press, not from steps per frame. At a speed of 30,
  // one inch to the right adds 30 degrees of yaw and one inch up takes 30 degrees off the pitch.
  horizontalRotation = downHorizontalRotation + CameraMath::PixelsToInches(offset.x) * rotationSpeed;
  verticalRotation = downVerticalRotation - CameraMath::PixelsToInches(offset.y) * rotationSpeed;
}

void RotationalCameraControl::ReadZoomInput() {
  const float amount = Engine::Input::TouchCount() == 2 && pinchGesture
                           ? CameraMath::PixelsToInches(pinchGesture->DeltaPinchSize())
                           : Engine::Input::GetAxis("Mouse ScrollWheel");
  if (amount == 0) return;
  targetDistance *= CameraMath::ZoomFactor(amount, zoomSpeed);
  // A limit of 0 means no limit: with a minimum of 2 and a maximum of 0 the camera stops at 2 but
  // can move out freely.
  if (minDistance > 0 && targetDistance < minDistance) targetDistance = minDistance;
  if (maxDistance > 0 && targetDistance > maxDistance) targetDistance = maxDistance;
  if (targetDistance < 0) targetDistance = 0;
}

void RotationalCameraControl::UpdateByCurrentState() {
  if (!target) return;
  const float minPitch = cameraTarget ? cameraTarget->minVerticalRotation : DefaultMinPitch;
  const float maxPitch = cameraTarget ? cameraTarget->maxVerticalRotation : DefaultMaxPitch;
  // The upper bound is raised to at least the lower one because std::clamp is undefined for
  // reversed bounds; limits of 20 and 10 give a pitch of 20.
  verticalRotation = std::clamp(verticalRotation, minPitch, std::max(minPitch, maxPitch));
  const float dt = Engine::Time::DeltaTime();
  float viewPitch = verticalRotation;
  if (cameraTarget && cameraTarget->verticalSlide) {
    const Engine::Vector3 goal = TargetPositionRecalculation(
        cameraTarget->Target(), cameraTarget->verticalSlideUp, cameraTarget->verticalSlideDown, verticalRotation);
    target->y = CameraMath::Follow(target->y, goal.y, dt);
    // The slide uses the full pitch while the view uses the scaled one: a pitch of 60 with a
    // factor of 0.5 tilts the camera by 30, within the same limits.
    viewPitch = std::clamp(verticalRotation * cameraTarget->verticalSlideFactor, minPitch, std::max(minPitch, maxPitch));
  }
  transform().SetRotation(
      CameraMath::Follow(transform().Rotation(), Engine::Euler(viewPitch, horizontalRotation, 0), dt));
  distance = CameraMath::Follow(distance, targetDistance, dt);
  // Placed along the already smoothed forward direction, so the orbited point stays in the middle
  // of the view while the rotation catches up.
  transform().SetPosition(*target - transform().Forward() * distance);
}

}  // namespace Game::Puzzle
