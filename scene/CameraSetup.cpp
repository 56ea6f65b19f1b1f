/*
 * Registers the component and binds its members to the names used in scene content; the values are
 * only stored here, with no checks or conversions.
 */
#include "scene/CameraSetup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::CameraSetup, "CameraSetup")

void CameraSetup::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  // The strings are the keys that content is written with, so renaming one breaks existing scenes
  // even though the code still compiles.
  f.Add("title", &CameraSetup::title);
  f.Add("description", &CameraSetup::description);
  f.Add("showDescriptionOnly", &CameraSetup::showDescriptionOnly);
  f.Add("detailSceneName", &CameraSetup::detailSceneName);
  f.Add("contentId", &CameraSetup::contentId);
  f.Add("gameName", &CameraSetup::gameName);
  // Both object references are given in content as hierarchy paths, such as Body/Rozvodna/Cil.
  f.Add("cameraTarget", &CameraSetup::cameraTarget);
  f.Add("cameraPosition", &CameraSetup::cameraPosition);
  f.Add("targetMoveUpLimit", &CameraSetup::targetMoveUpLimit);
  f.Add("targetMoveDownLimit", &CameraSetup::targetMoveDownLimit);
  f.Add("zoomIn", &CameraSetup::zoomIn);
  f.Add("zoomOut", &CameraSetup::zoomOut);
  f.Add("degreesUp", &CameraSetup::degreesUp);
  f.Add("degreesDown", &CameraSetup::degreesDown);
  f.Add("degreesLeft", &CameraSetup::degreesLeft);
  f.Add("degreesRight", &CameraSetup::degreesRight);
  f.Add("useMoveCamera", &CameraSetup::useMoveCamera);
}

}  // namespace Game
