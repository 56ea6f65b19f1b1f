#pragma once
// One view of an explorable scene: what the main screen shows for it, what it opens, where the
// camera stands and orbits, and how far the user may turn and zoom from there.
// Content: {"type": "CameraSetup", "title": "Rozvodna", "description": "...", "contentId": "Rozvodna",
//           "cameraTarget": "Body/Rozvodna/Cil", "cameraPosition": "Body/Rozvodna/Kamera", "zoomOut": 60}
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Game {

class CameraSetup : public Engine::Component {
 public:
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  std::string title;
  std::string description;
  bool showDescriptionOnly = false;
  std::string detailSceneName;
  std::string contentId;
  std::string gameName;
  Engine::Ref<Engine::GameObject> cameraTarget;
  Engine::Ref<Engine::GameObject> cameraPosition;
  float targetMoveUpLimit = 0;
  float targetMoveDownLimit = 0;
  float zoomIn = 5;
  float zoomOut = 5;
  float degreesUp = 60;
  float degreesDown = 10;
  float degreesLeft = -1;
  float degreesRight = -1;
  bool useMoveCamera = false;
};

}  // namespace Game
