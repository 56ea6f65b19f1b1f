#pragma once
// The orbit camera of an explorable scene: one finger (or the primary mouse button) turns the
// camera around a target point, two fingers or the wheel zoom, the secondary input paths are
// blocked while a menu or the filter panel is open. The target can slide vertically with the
// tilt; angles and distance can be limited. Runs after all per-frame updates, when the gesture
// trackers have read the touches.
//
// Zooming out against the distance limit sends "MaxZoomOutReachedInRotationalCamera" to this
// object: the scene's camera control handles it to fly back to the main view.
//
// The scene camera control on the same object configures it for each camera setup; it moves
// the location-point labels after the camera.
// Content: {"type": "RotationalCameraControl", "rotationSpeed": 60, "zoomSpeed": 1}
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "scene/Limit.h"

namespace StageTools::TouchControls {
class PinchGesture;
}

namespace Game {

class LocationPointsManager;

class RotationalCameraControl : public Engine::Component {
 public:
  static constexpr const char* MaxZoomOutMessage = "MaxZoomOutReachedInRotationalCamera";

  void Init(const Engine::Vector3& target, const Engine::Vector3& cameraPosition, float moveUpLimit,
            float moveDownLimit);
  void Init(const Engine::Vector3& target, const Engine::Vector3& cameraPosition, float moveUpLimit,
            float moveDownLimit, float pitch, float yaw, float startDistance);
  void InitFromCurrentPosition();
  void InitFromCurrentPosition(const Engine::Vector3& target, float moveUpLimit, float moveDownLimit);
  void ComputeCurrentPosition();
  Engine::Vector3 ComputeCurrentTarget() const;
  void UpdateSlidingTarget();
  void LockSmoothSliding();
  void RestartInput();

  bool RotationEnabled() const { return rotationEnabled; }
  void SetRotationEnabled(bool value) { rotationEnabled = value; }
  bool ZoomEnabled() const { return zoomEnabled; }
  void SetZoomEnabled(bool value) { zoomEnabled = value; }
  float RotationSpeed() const { return rotationSpeed; }
  void SetRotationSpeed(float value) { rotationSpeed = value; }
  float ZoomSpeed() const { return zoomSpeed; }
  void SetZoomSpeed(float value) { zoomSpeed = value; }
  float HorizontalRotation() const { return horizontalRotation; }
  float VerticalRotation() const { return verticalRotation; }
  float Distance() const { return distance; }
  float TargetDistance() const { return targetDistance; }
  Engine::Vector3 SlidingTarget() const { return slidingTarget; }
  Engine::Vector3 Target() const { return slidingTarget; }

  const std::optional<Limit>& DistanceLimit() const { return distanceLimit; }
  void SetDistanceLimit(std::optional<Limit> value);
  const std::optional<Limit>& HorizontalAngleLimit() const { return horizontalAngleLimit; }
  void SetHorizontalAngleLimit(std::optional<Limit> value);
  const std::optional<Limit>& VerticalAngleLimit() const { return verticalAngleLimit; }
  void SetVerticalAngleLimit(std::optional<Limit> value);

  static float PixelsToInches(float pixels);
  // Brings an angle into [0, 360) by whole turns.
  static float ClampAngle(float angle);
  // The angle itself when inside the limit (or there is none), else its turn into [0, 360) or
  // 360 minus that when inside; otherwise the middle of the limit, with angleChanged set.
  static float AlignAngleToAngleLimit(float angle, const std::optional<Limit>& angleLimit, bool& angleChanged);

  void Awake() override;
  void LateUpdate() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  float rotationSpeed = 60;
  float zoomSpeed = 1;

  Engine::Vector3 targetPosition{0, 0, 0};
  bool rotationEnabled = false;
  bool zoomEnabled = false;
  float horizontalRotation = 0;
  float verticalRotation = 0;
  float distance = 10;
  float targetDistance = 10;
  int prevTouchCount = 0;
  bool touchCountChanged = false;
  Engine::Vector2 downPosition{0, 0};
  float downHorizontalRotation = 0;
  float downVerticalRotation = 0;
  float targetMoveUpLimit = 0;
  float targetMoveDownLimit = 0;
  Engine::Vector3 slidingTarget{0, 0, 0};
  Engine::Ref<StageTools::TouchControls::PinchGesture> pinchGesture;
  bool lockSmoothSliding = false;
  float lockSmoothSlidingCounter = 0;
  Engine::Ref<LocationPointsManager> locationPointsManager;

 private:
  void ReadRotationInput();
  void ReadZoomInput();
  void PlaceCamera(float atDistance);
  void ApplyRotationNow();
  void LogState();
  void UpdateLabels();

  std::optional<Limit> horizontalAngleLimit;
  std::optional<Limit> verticalAngleLimit;
  std::optional<Limit> distanceLimit;
  // A press that began over the interface turns nothing until it is released.
  bool pressOverUi = false;
  float lastLogTime = -1;
  std::string lastLogLine;
};

}  // namespace Game
