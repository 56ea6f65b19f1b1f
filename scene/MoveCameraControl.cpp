/*
 * Moves a camera that looks at a target on the ground. Input changes the wanted values (rotation,
 * groundAngle, targetDistance) and drags the target; UpdateCameraPosition() then eases the camera
 * towards them and places it behind the target. ActiveFromCurrentPosition() must run first, since
 * LateUpdate() does nothing until the control is active. Labels are updated last in the frame, so
 * that they match the camera's new position.
 */
#include "scene/MoveCameraControl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "scene/CameraMath.h"
#include "scene/LocationPointsManager.h"
#include "stagetools/touch/TwoFingerGesture.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MoveCameraControlLimits, "MoveCameraControlLimits")
PROUD_REGISTER_COMPONENT(Game::MoveCameraControl, "MoveCameraControl")

namespace {
constexpr float WheelZoomScale = 0.1f;
}  // namespace

void MoveCameraControlLimits::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("minDistance", &MoveCameraControlLimits::minDistance);
  f.Add("maxDistance", &MoveCameraControlLimits::maxDistance);
}

// Takes the ground area the target may move in from the box's world bounds. Without a box both
// limits stay as they are.
void MoveCameraControlLimits::Awake() {
  const auto* box = GetComponent<Engine::BoxCollider>();
  if (!box) return;
  const Engine::Bounds bounds = box->GetBounds();
  XLimit = Limit(bounds.Min().x, bounds.Max().x);
  ZLimit = Limit(bounds.Min().z, bounds.Max().z);
}

void MoveCameraControl::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("target", &MoveCameraControl::target);
  f.Add("moveSpeed", &MoveCameraControl::moveSpeed);
  f.Add("rotationSpeed", &MoveCameraControl::rotationSpeed);
  f.Add("zoomSpeed", &MoveCameraControl::zoomSpeed);
}

float MoveCameraControl::PixelsToInches(float pixels) { return CameraMath::PixelsToInches(pixels); }

Engine::Vector2 MoveCameraControl::GetCurrentDeltaDegrees(Engine::Vector2 currentDeltaPosition) const {
  // Converting to inches makes a drag turn the camera equally on screens of different density.
  // With rotationSpeed 30, half an inch along x adds 15 degrees of rotation, and half an inch
  // along y takes 15 degrees off the ground angle.
  return {PixelsToInches(currentDeltaPosition.x) * rotationSpeed, -PixelsToInches(currentDeltaPosition.y) * rotationSpeed};
}

void MoveCameraControl::Awake() {
  twoFingerGesture = GetComponent<StageTools::TouchControls::TwoFingerGesture>();
  if (!twoFingerGesture) twoFingerGesture = gameObject().AddComponent<StageTools::TouchControls::TwoFingerGesture>();
  controlLimits = Engine::FindObjectOfType<MoveCameraControlLimits>();
  if (controlLimits) distanceLimit = Limit(controlLimits->MinDistance(), controlLimits->MaxDistance());
}

void MoveCameraControl::ActiveFromCurrentPosition() {
  if (!target) return;
  // The first activation derives the state from where the camera stands, so the view doesn't jump;
  // later ones reuse the stored angles and distance.
  if (!initialyActivated) {
    Engine::Vector3 ground;
    // The target goes where the view meets the ground. If there is no such point it stays put, and
    // the distance is measured to its present position.
    if (CameraMath::GroundPoint(transform().Position(), transform().Forward(), ground)) target->SetPosition(ground);
    currentDistance = targetDistance = Engine::Distance(transform().Position(), target->Position());
    const Engine::Vector3 angles = transform().EulerAngles();
    groundAngle = angles.x;
    rotation = angles.y;
    initialyActivated = true;
  }
  target->SetRotation(Engine::Euler(0, rotation, 0));
  transform().SetRotation(Engine::Euler(groundAngle, rotation, 0));
  active = true;
}

void MoveCameraControl::LateUpdate() {
  if (!active || !target) return;
  const int touchCount = Engine::Input::TouchCount();
  // Must be worked out before ReadMoveInput(), which starts its drag anew when the number of
  // fingers changes.
  touchCountChanged = touchCount != prevTouchCount;
  prevTouchCount = touchCount;
  ReadMouseRotationInput();
  ReadTouchRotationInput();
  ReadMoveInput();
  ReadZoomInput();
  UpdateCameraPosition();
  UpdateLabels();
}

void MoveCameraControl::UpdateLabels() {
  if (!locationPointsManager) locationPointsManager = Engine::FindObjectOfType<LocationPointsManager>();
  if (locationPointsManager) locationPointsManager->UpdateLocationPointLabels();
}

void MoveCameraControl::ReadMouseRotationInput() {
  if (Engine::Input::TouchCount() > 0) return;
  const Engine::Vector2 pointer = Engine::Input::MousePosition();
  if (Engine::Input::GetMouseButtonDown(1)) {
    mouseDownPosition = pointer;
    downGroundAngle = groundAngle;
    downRotation = rotation;
  }
  if (!Engine::Input::GetMouseButton(1)) return;
  const Engine::Vector2 degrees = GetCurrentDeltaDegrees(pointer - mouseDownPosition);
  // Angles are computed from those at the press, not added up frame by frame, so returning the
  // pointer to its starting place restores the view, even after the clamp was reached.
  groundAngle = std::clamp(downGroundAngle + degrees.y, MinGroundAngle, MaxGroundAngle);
  rotation = downRotation + degrees.x;
}

void MoveCameraControl::ReadTouchRotationInput() {
  // The gesture gives the change of angle, so it is added up here; two fingers turn the camera but
  // leave its tilt alone.
  if (twoFingerGesture && twoFingerGesture->State() == StageTools::TouchControls::TwoFingerGestureState::Active)
    rotation -= twoFingerGesture->DeltaAngle();
}

void MoveCameraControl::ReadMoveInput() {
  if (Engine::Input::TouchCount() >= 2) return;
  const CameraMath::PrimaryPointer pointer = CameraMath::ReadPrimaryPointer();
  // Decided once at the press and kept for the whole drag, so a drag begun on a button doesn't
  // move the scene after leaving it.
  if (pointer.down) pressOverUi = CameraMath::OverUserInterface(pointer.position);
  // When one of two fingers lifts, the drag restarts from the remaining one. With the old starting
  // point the target would jump by the gap between them.
  if (pointer.down || touchCountChanged) {
    downPosition = pointer.position;
    targetDownPosition = target->Position();
  }
  if (!pointer.held || pressOverUi) return;
  const Engine::Vector2 offset = pointer.position - downPosition;
  // Travel grows with the square root of the distance: at 100 a drag moves the target twice as far
  // as at 25.
  const float speed = moveSpeed * std::sqrt(currentDistance);
  // The target moves against the drag, so the ground appears to follow the pointer. Its own axes
  // are used, which keeps this true at any rotation.
  Engine::Vector3 goal = targetDownPosition - target->Right() * (PixelsToInches(offset.x) * speed) -
                         target->Forward() * (PixelsToInches(offset.y) * speed);
  // The goal is limited before easing, so the target slows towards the edge of the area instead of
  // aiming beyond it.
  if (controlLimits && controlLimits->XLimit) goal.x = controlLimits->XLimit->Clamp(goal.x);
  if (controlLimits && controlLimits->ZLimit) goal.z = controlLimits->ZLimit->Clamp(goal.z);
  target->SetPosition(CameraMath::Follow(target->Position(), goal, Engine::Time::DeltaTime()));
}

void MoveCameraControl::ReadZoomInput() {
  // Exactly two fingers zoom by pinching; otherwise the wheel is read.
  const float amount = Engine::Input::TouchCount() == 2 && twoFingerGesture
                           ? PixelsToInches(twoFingerGesture->DeltaPinchSize())
                           : Engine::Input::MouseScrollDelta().y * WheelZoomScale;
  if (amount == 0) return;
  // Zoom multiplies the distance, so equal steps change it by equal proportions near and far.
  targetDistance *= CameraMath::ZoomFactor(amount, zoomSpeed);
  if (distanceLimit) targetDistance = distanceLimit->Clamp(targetDistance);
  // Matters where no distance limit is set or its minimum is negative; a negative distance would
  // put the camera in front of the target.
  if (targetDistance < 0) targetDistance = 0;
}

void MoveCameraControl::UpdateCameraPosition() {
  const float dt = Engine::Time::DeltaTime();
  target->SetRotation(CameraMath::Follow(target->Rotation(), Engine::Euler(0, rotation, 0), dt));
  transform().SetRotation(CameraMath::Follow(transform().Rotation(), Engine::Euler(groundAngle, rotation, 0), dt));
  currentDistance = CameraMath::Follow(currentDistance, targetDistance, dt);
  // Position comes last, from the rotation and distance just eased, so the target stays in the
  // middle of the view during the movement. At a distance of 50 the camera sits 50 units back
  // along its own forward direction.
  transform().SetPosition(target->Position() - transform().Forward() * currentDistance);
}

}  // namespace Game
