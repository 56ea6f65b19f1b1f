/*
 * Turns touch messages into a drag by intersecting the camera ray with a plane through the object.
 * Touch down records the grab offset and the finger, each move derives a new goal position from
 * them, and the end of the touch reports a speed. SampleSpeed runs alongside, turning timed
 * positions into that speed. Only the finger that began the drag can move or end it.
 */
#include "stagetools/touch/Draggable.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "stagetools/touch/Touchable.h"

namespace StageTools::TouchControls {

PROUD_REGISTER_COMPONENT(StageTools::TouchControls::Draggable, "Draggable")

Draggable::Draggable() {
  OnMessage("OnTouchDown", [this](const std::any& a) { OnTouchDown(std::any_cast<const Touch&>(a)); });
  OnMessage("OnTouchMoved", [this](const std::any& a) { OnTouchMoved(std::any_cast<const Touch&>(a)); });
  OnMessage("OnTouchUp", [this](const std::any& a) { OnTouchEnded(std::any_cast<const Touch&>(a)); });
  // A cancelled touch ends the drag just like a lifted one, release speed included.
  OnMessage("OnTouchCanceled", [this](const std::any& a) { OnTouchEnded(std::any_cast<const Touch&>(a)); });
}

void Draggable::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("draggingPlaneNormal", &Draggable::draggingPlaneNormal);
  f.Add("propagationType", &Draggable::propagationType);
  f.Add("moveEnabled", &Draggable::moveEnabled);
  f.Add("localXLocked", &Draggable::localXLocked);
  f.Add("localYLocked", &Draggable::localYLocked);
  f.Add("localZLocked", &Draggable::localZLocked);
}

Engine::Camera* Draggable::InputCamera() const {
  // Uses the Touchable's camera when there is one, so that drag and touch share a view; otherwise
  // the main camera.
  const auto* touchable = GetComponent<Touchable>();
  return touchable ? touchable->GetCamera() : Engine::Camera::Main();
}

bool Draggable::PlanePoint(Engine::Vector2 screenPosition, Engine::Vector3& point) const {
  const Engine::Camera* camera = InputCamera();
  if (!camera) return false;
  const Engine::Ray ray = camera->ScreenPointToRay(screenPosition);
  float enter = 0;
  // The plane passes through the object's present position, so it follows the object during the
  // drag. On a miss, point is left unwritten and callers must not use it.
  if (!Engine::Plane(draggingPlaneNormal, transform().Position()).Raycast(ray, enter)) return false;
  point = ray.Origin() + ray.Direction() * enter;
  return true;
}

void Draggable::SampleSpeed(const Engine::Vector3& position) {
  const float now = Engine::Time::TimeSinceStart();
  // The first sample of a drag has nothing to compare with, so it only becomes the reference.
  if (!timePosition.valid) {
    timePosition = {position, now, true};
    return;
  }
  const float elapsed = now - timePosition.time;
  // Samples that come too soon are dropped and the older reference stays, so each speed is an
  // average over more than Interval rather than one frame's jitter.
  if (elapsed <= TimePosition::Interval) return;
  draggingSpeed = (position - timePosition.position) / elapsed;
  draggingSpeedValid = true;
  timePosition = {position, now, true};
}

void Draggable::OnTouchDown(const Touch& touch) {
  // Further fingers are ignored while one is dragging.
  if (touchDown) return;
  draggingSpeed = {0, 0, 0};
  draggingSpeedValid = false;
  timePosition.valid = false;
  hasMoved = false;
  Engine::Vector3 point;
  // Keeps the grabbed spot under the finger. With the object at x = 5 and the hit at x = 4 the
  // offset is 1, so a finger at x = 6 puts the object at 7. A miss leaves no offset.
  objectDeltaPosition = PlanePoint(touch.position, point) ? transform().Position() - point : Engine::Vector3(0, 0, 0);
  objectPosition = transform().Position();
  // Needs the reference invalidated above; otherwise the speed would span the time since the
  // previous drag.
  SampleSpeed(objectPosition);
  touchDown = true;
  fingerId = touch.fingerId;
  Propagate(gameObject(), propagationType, "OnDraggingStarted");
}

void Draggable::OnTouchMoved(const Touch& touch) {
  if (!touchDown || touch.fingerId != fingerId) return;
  // Set before the plane test, so a move whose ray misses the plane still counts as movement.
  hasMoved = true;
  Engine::Vector3 point;
  if (!PlanePoint(touch.position, point)) return;
  Engine::Vector3 goal = point + objectDeltaPosition;
  const Engine::Transform* parent = transform().Parent();
  if (parent) {
    Engine::Vector3 local = parent->InverseTransformPoint(goal);
    const Engine::Vector3& current = transform().LocalPosition();
    if (localXLocked) local.x = current.x;
    if (localYLocked) local.y = current.y;
    if (localZLocked) local.z = current.z;
    // Locks are applied in parent space, then the goal returns to world space for the steps below.
    goal = parent->TransformPoint(local);
  }
  const Engine::Vector3 worldStep = goal - objectPosition;
  // Subtracting two converted points cancels the parent's translation, leaving only its rotation
  // and scale in the step.
  const Engine::Vector3 localStep =
      parent ? parent->InverseTransformPoint(goal) - parent->InverseTransformPoint(objectPosition) : worldStep;
  // Follows the goal even when moveEnabled is false, so listeners that move something themselves
  // still get increments.
  objectPosition = goal;
  SampleSpeed(goal);
  if (moveEnabled) transform().SetPosition(goal);
  Propagate(gameObject(), propagationType, "OnDraggingMoved", worldStep);
  Propagate(gameObject(), propagationType, "OnDraggingMovedLocal", localStep);
}

void Draggable::OnTouchEnded(const Touch& touch) {
  if (!touchDown || touch.fingerId != fingerId) return;
  Engine::Vector3 point;
  // A drag too short for a full sample still has its starting reference, so the speed is averaged
  // from there to the release point.
  if (!draggingSpeedValid && PlanePoint(touch.position, point)) {
    const float elapsed = Engine::Time::TimeSinceStart() - timePosition.time;
    if (elapsed > 0) draggingSpeed = (point + objectDeltaPosition - timePosition.position) / elapsed;
  }
  // A touch that never moved reports zero speed.
  EndDrag(hasMoved ? draggingSpeed : Engine::Vector3(0, 0, 0));
}

void Draggable::CancelDrag() {
  if (touchDown) EndDrag({0, 0, 0});
}

void Draggable::EndDrag(const Engine::Vector3& speed) {
  draggingSpeed = speed;
  // Cleared before the message goes out, so a handler already sees Dragging() as false.
  touchDown = false;
  fingerId = 0;
  Propagate(gameObject(), propagationType, "OnDraggingEnded", speed);
}

}  // namespace StageTools::TouchControls
