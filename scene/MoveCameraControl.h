#pragma once
// The ground camera of map-like scenes: the camera looks down at a ground point (the move
// target) from a tilt and a distance. One finger or the primary button drags the ground, two
// fingers twist and pinch, the wheel zooms and the secondary button tilts and turns. Runs
// after all per-frame updates.
// Content: {"type": "MoveCameraControl", "target": "Cil", "moveSpeed": 2}
//          {"type": "MoveCameraControlLimits", "minDistance": 5, "maxDistance": 100} (one per scene;
//          a box collider on the same object bounds the target's x and z)
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "scene/Limit.h"

namespace StageTools::TouchControls {
class TwoFingerGesture;
}

namespace Game {

class LocationPointsManager;

class MoveCameraControlLimits : public Engine::Component {
 public:
  float MinDistance() const { return minDistance; }
  float MaxDistance() const { return maxDistance; }
  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  float minDistance = 5;
  float maxDistance = 100;
  std::optional<Limit> XLimit;
  std::optional<Limit> ZLimit;
};

class MoveCameraControl : public Engine::Component {
 public:
  static constexpr float MinGroundAngle = 5;
  static constexpr float MaxGroundAngle = 90;

  bool Active() const { return active; }
  void SetActive(bool value) { active = value; }
  void ActiveFromCurrentPosition();
  void ReadMoveInput();
  void ReadMouseRotationInput();
  void ReadTouchRotationInput();
  void ReadZoomInput();
  void UpdateCameraPosition();
  void UpdateLabels();
  Engine::Vector2 GetCurrentDeltaDegrees(Engine::Vector2 currentDeltaPosition) const;
  static float PixelsToInches(float pixels);

  void Awake() override;
  void LateUpdate() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Transform> target;
  float moveSpeed = 2;
  float rotationSpeed = 60;
  float zoomSpeed = 1;

  bool active = false;
  float groundAngle = 0;
  float rotation = 0;
  float targetDistance = 0;
  float currentDistance = 0;
  std::optional<Limit> distanceLimit;
  float downGroundAngle = 0;
  float downRotation = 0;
  int prevTouchCount = 0;
  bool touchCountChanged = false;
  Engine::Vector2 downPosition{0, 0};
  Engine::Vector3 targetDownPosition{0, 0, 0};
  Engine::Ref<StageTools::TouchControls::TwoFingerGesture> twoFingerGesture;
  bool initialyActivated = false;
  Engine::Ref<MoveCameraControlLimits> controlLimits;
  Engine::Ref<LocationPointsManager> locationPointsManager;

 private:
  Engine::Vector2 mouseDownPosition{0, 0};
  // A press that began over the interface moves nothing until it is released.
  bool pressOverUi = false;
};

}  // namespace Game
