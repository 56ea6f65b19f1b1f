#pragma once
// A point the puzzle camera orbits: the object's own position, with the marker where the
// camera starts, zoom and pitch limits and an optional vertical slide of the orbit point.
// Content: {"type": "CameraTarget", "cameraPosition": "Model/CameraTarget/CameraPosition",
//           "minDistance": 10, "maxDistance": 60, "minVerticalRotation": 5, "maxVerticalRotation": 70}
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {
class Transform;
}

namespace Game::Puzzle {

class CameraTarget : public Engine::Component {
 public:
  Engine::Vector3 Target() const;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Transform> cameraPosition;
  float minDistance = 0;  // 0 or less: no limit
  float maxDistance = 0;
  bool verticalSlide = false;
  float verticalSlideUp = 10;
  float verticalSlideDown = 10;
  float verticalSlideFactor = 1;
  bool useMoveCamera = false;
  float minVerticalRotation = 5;
  float maxVerticalRotation = 70;
};

}  // namespace Game::Puzzle
