/*
 * Copies the chosen orbit values from one control into the control on its own object, then has
 * that control place its camera. The own control keeps its target and pitch limits, so the same
 * angles can show a different object. Without both controls it does nothing.
 */
#include "games/puzzle/camera/RotationalCameraMimic.h"

#include "games/puzzle/camera/RotationalCameraControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::RotationalCameraMimic, "RotationalCameraMimic")

void RotationalCameraMimic::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("mimicVerticalRotation", &RotationalCameraMimic::mimicVerticalRotation);
  f.Add("mimicHorizontalRotation", &RotationalCameraMimic::mimicHorizontalRotation);
  f.Add("mimicDistance", &RotationalCameraMimic::mimicDistance);
  f.Add("originalCameraControl", &RotationalCameraMimic::_originalCameraControl);
}

void RotationalCameraMimic::SetOriginalCameraControl(RotationalCameraControl* value) { _originalCameraControl = value; }

void RotationalCameraMimic::Awake() { _thisCameraControl = GetComponent<RotationalCameraControl>(); }

void RotationalCameraMimic::LateUpdate() {
  RotationalCameraControl* original = _originalCameraControl.Get();
  RotationalCameraControl* own = _thisCameraControl.Get();
  if (!original || !own) return;
  if (mimicVerticalRotation) own->verticalRotation = original->verticalRotation;
  if (mimicHorizontalRotation) own->horizontalRotation = original->horizontalRotation;
  if (mimicDistance) {
    // Both distances are copied; with distance alone the update would pull it towards the own
    // control's old target.
    own->distance = original->distance;
    own->targetDistance = original->targetDistance;
  }
  // Called directly, so the camera follows even when the own control is inactive.
  own->UpdateByCurrentState();
}

}  // namespace Game::Puzzle
