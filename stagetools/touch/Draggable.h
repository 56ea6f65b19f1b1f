#pragma once
// Drags its object along a plane through the object with the finger of the Touchable on the
// same object: "OnDraggingStarted", then "OnDraggingMoved" and "OnDraggingMovedLocal" with the
// step in world and parent space, and "OnDraggingEnded" with the release speed (units per
// second). Locked local axes keep their coordinate when the object has a parent.
// Content: {"type": "Draggable", "draggingPlaneNormal": [0, 0, -1], "localZLocked": true}
#include "platform/engine/Component.h"
#include "stagetools/touch/TouchMessages.h"

namespace Engine {
class Camera;
}

namespace StageTools::TouchControls {

class Draggable : public Engine::Component {
 public:
  Draggable();
  void CancelDrag();
  bool Dragging() const { return touchDown; }
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Vector3 draggingPlaneNormal{0, 0, -1};
  PropagationType propagationType = PropagationType::SendMessage;
  bool moveEnabled = true;
  bool localXLocked = false;
  bool localYLocked = false;
  bool localZLocked = false;

  bool touchDown = false;
  int fingerId = 0;
  Engine::Vector3 objectDeltaPosition{0, 0, 0};
  Engine::Vector3 objectPosition{0, 0, 0};
  Engine::Vector3 draggingSpeed{0, 0, 0};
  bool draggingSpeedValid = false;
  TimePosition timePosition;
  bool hasMoved = false;

 private:
  void OnTouchDown(const Touch& touch);
  void OnTouchMoved(const Touch& touch);
  void OnTouchEnded(const Touch& touch);
  // Where the camera ray through the screen position meets the dragging plane.
  bool PlanePoint(Engine::Vector2 screenPosition, Engine::Vector3& point) const;
  Engine::Camera* InputCamera() const;
  void SampleSpeed(const Engine::Vector3& position);
  void EndDrag(const Engine::Vector3& speed);
};

}  // namespace StageTools::TouchControls
