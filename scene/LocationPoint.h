#pragma once
// A place of interest of an explorable scene: the scene shows a label for it (see
// LocationPointLabel) that flies the camera to the point's camera setup when tapped.
// Content: {"type": "LocationPoint", "title": "Rozvodna", "direction": 0, "length": 60,
//           "cameraSetup": "Body/Rozvodna", "filterCaption": "", "excludeColliders": ["Stavby/Rozvodna/Collider"]}
// direction: 0 panel above the point, 1 below.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class Collider;
}

namespace Game {

class CameraSetup;

enum class Direction { Up = 0, Down = 1 };

class LocationPoint : public Engine::Component {
 public:
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  std::string title;
  Direction direction = Direction::Up;
  float length = 50;
  Engine::Ref<CameraSetup> cameraSetup;
  std::string filterCaption;
  std::vector<Engine::Ref<Engine::Collider>> excludeColliders;
};

}  // namespace Game
