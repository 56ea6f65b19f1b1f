#pragma once
// Makes the puzzle orbit control on its own object follow another one: each frame it copies
// the pitch, yaw and distance (each when its flag is set) and updates its own camera.
// Content: {"type": "RotationalCameraMimic", "mimicDistance": false}
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Game::Puzzle {

class RotationalCameraControl;

class RotationalCameraMimic : public Engine::Component {
 public:
  RotationalCameraControl* OriginalCameraControl() const { return _originalCameraControl.Get(); }
  void SetOriginalCameraControl(RotationalCameraControl* value);

  void Awake() override;
  void LateUpdate() override;
  static void DeclareFields(Engine::FieldList& fields);

  bool mimicVerticalRotation = true;
  bool mimicHorizontalRotation = true;
  bool mimicDistance = true;
  Engine::Ref<RotationalCameraControl> _originalCameraControl;
  Engine::Ref<RotationalCameraControl> _thisCameraControl;
};

}  // namespace Game::Puzzle
