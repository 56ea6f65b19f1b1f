/*
 * Makes the settings of a camera orbit point available to content and reports the point itself.
 */
#include "games/puzzle/camera/CameraTarget.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::CameraTarget, "CameraTarget")

void CameraTarget::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("cameraPosition", &CameraTarget::cameraPosition);
  // Both distances start at 0, which means no limit, whereas the vertical rotation limits start at
  // 5 and 70.
  f.Add("minDistance", &CameraTarget::minDistance);
  f.Add("maxDistance", &CameraTarget::maxDistance);
  f.Add("verticalSlide", &CameraTarget::verticalSlide);
  f.Add("verticalSlideUp", &CameraTarget::verticalSlideUp);
  f.Add("verticalSlideDown", &CameraTarget::verticalSlideDown);
  f.Add("verticalSlideFactor", &CameraTarget::verticalSlideFactor);
  f.Add("useMoveCamera", &CameraTarget::useMoveCamera);
  f.Add("minVerticalRotation", &CameraTarget::minVerticalRotation);
  f.Add("maxVerticalRotation", &CameraTarget::maxVerticalRotation);
}

// Read from the transform on each call, so the point follows the object when it moves.
Engine::Vector3 CameraTarget::Target() const { return transform().Position(); }

}  // namespace Game::Puzzle
