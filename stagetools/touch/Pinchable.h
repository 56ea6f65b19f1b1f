#pragma once
// Follows two fingers of the Touchable on the same object (which needs multipleTouches) in
// world units: "OnPinchStarted", "OnPinch" and "OnPinchEnded" with a Pinch; optionally turns,
// moves and scales the object with them.
// Content: {"type": "Pinchable", "rotationEnabled": true, "scaleEnabled": true, "scaleRatio": 0.5}
#include "platform/engine/Component.h"
#include "stagetools/touch/TouchMessages.h"

namespace Engine {
class Camera;
}

namespace StageTools::TouchControls {

class Pinchable : public Engine::Component {
 public:
  Pinchable();
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  PropagationType propagationType = PropagationType::SendMessage;
  bool rotationEnabled = false;
  bool translateEnabled = false;
  bool scaleEnabled = false;
  float rotationRatio = 1;
  float translateRatio = 1;
  float scaleRatio = 1;

  bool touch1Active = false;
  Touch touch1;
  bool touch2Active = false;
  Touch touch2;
  float pinchDefaultDistance = 0;
  Engine::Vector2 defaultDirection{0, 0};
  Engine::Vector2 defaultCenter{0, 0};
  float lastPinchDistance = 0;
  float lastAngle = 0;
  Engine::Vector2 lastPosition{0, 0};

 private:
  void OnTouchDown(const Touch& touch);
  void OnTouchMoved(const Touch& touch);
  void OnTouchEnded(const Touch& touch);
  Engine::Vector2 World(const Touch& touch) const;
  void StartPinch();
  void ProcessPinch();
};

}  // namespace StageTools::TouchControls
