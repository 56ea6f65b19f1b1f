#pragma once
// The puzzle's orbit camera: one finger (or the primary button) turns the camera around the
// point of a CameraTarget, two fingers or the wheel zoom within the target's limits, all
// smoothed. It flies between targets in one second and hands a target with useMoveCamera to
// the puzzle's move control. Other cameras follow it through RotationalCameraMimic. A press
// that began on the interface turns nothing. Runs after all per-frame updates.
// Content: {"type": "PuzzleRotationalCameraControl", "initialCameraTarget": "Model/CameraTarget",
//           "rotationSpeed": 30, "zoomSpeed": 1, "userInputEnabled": true}
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "stagetools/easing/Tweens.h"

namespace StageTools::TouchControls {
class PinchGesture;
}

namespace Game::Puzzle {

class CameraTarget;
class MoveCameraControl;

class RotationalCameraControl : public Engine::Component {
 public:
  static constexpr float TransitionSeconds = 1.0f;
  // The span and start of the default pitch range used by the vertical slide.
  static constexpr float SlidePitchSpan = 65.0f;
  static constexpr float SlidePitchStart = 5.0f;

  // The first puzzle orbit control of the scene.
  static RotationalCameraControl* Instance();

  void SetCameraTarget(CameraTarget* target, bool animateTransition);
  void ResetToInitialPosition();
  void InitFromCurrentPosition();
  void RecalculateTargetPosition();
  static Engine::Vector3 TargetPositionRecalculation(const Engine::Vector3& originalTargetPosition, float verticalSlideUp,
                                                     float verticalSlideDown, float pitch);
  void RestartInput();
  void UpdateByCurrentState();

  CameraTarget* InitialCameraTarget() const { return initialCameraTarget.Get(); }
  void SetInitialCameraTarget(CameraTarget* value);
  CameraTarget* CurrentCameraTarget() const { return cameraTarget.Get(); }
  bool Active() const { return active; }
  void SetActive(bool value) { active = value; }
  bool UserInputEnabled() const { return userInputEnabled; }
  void SetUserInputEnabled(bool value) { userInputEnabled = value; }
  bool InTransition() const { return transitionEasing.has_value(); }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<CameraTarget> initialCameraTarget;
  float rotationSpeed = 30;
  float zoomSpeed = 1;
  bool userInputEnabled = true;

  bool active = false;
  Engine::Ref<CameraTarget> cameraTarget;
  Engine::Vector3 targetPosition{0, 0, 0};
  std::optional<Engine::Vector3> target;  // the orbited point
  float targetDistance = 10;
  float distance = 10;
  float horizontalRotation = 0;
  float verticalRotation = 0;
  float minDistance = 0;
  float maxDistance = 0;
  int prevTouchCount = 0;
  Engine::Vector2 downPosition{0, 0};
  float downHorizontalRotation = 0;
  float downVerticalRotation = 0;
  Engine::Ref<StageTools::TouchControls::PinchGesture> pinchGesture;
  std::optional<StageTools::Easing::FloatEasing> transitionEasing;
  Engine::Vector3 transitionStartPosition{0, 0, 0};
  Engine::Vector3 transitionEndPosition{0, 0, 0};
  Engine::Quaternion transitionStartRotation{1, 0, 0, 0};
  Engine::Quaternion transitionEndRotation{1, 0, 0, 0};
  Engine::Ref<MoveCameraControl> moveCameraControl;

 private:
  bool pressOverUi = false;
  MoveCameraControl* MoveControl();
  void ReadRotationInput();
  void ReadZoomInput();
  void StepTransition();
};

}  // namespace Game::Puzzle
