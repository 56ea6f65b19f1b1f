#pragma once
// The records the touch controls send with their named messages, and the ways a message
// travels from the carrying object.
#include <any>
#include <string_view>

#include "platform/math/Types.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {
class GameObject;
}

namespace StageTools::TouchControls {

enum class PropagationType { SendMessage = 0, SendMessageUpwards = 1, BroadcastMessage = 2 };

// One finger (the mouse is finger 1) as the touch controls see it.
struct Touch {
  static constexpr int Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4;
  int fingerId = 0;
  Engine::Vector2 position{0, 0};
  Engine::Vector2 deltaPosition{0, 0};
  float deltaTime = 0;
  int tapCount = 1;
  int phase = Began;
  Engine::RaycastHit raycastHit;  // of the ray cast that found the object; zero when none
};

// A two-finger gesture in world units and degrees.
struct Pinch {
  float defaultDistance = 0;
  float currentDistance = 0;
  float angle = 0;
  Engine::Vector2 position{0, 0};
  float deltaDistance = 0;
  float deltaAngle = 0;
  Engine::Vector2 deltaPosition{0, 0};
  Engine::Vector2 touch1WorldPosition{0, 0};
  Engine::Vector2 touch2WorldPosition{0, 0};
};

// A dated position for measuring a drag's speed.
struct TimePosition {
  static constexpr float Interval = 0.01f;
  Engine::Vector3 position{0, 0, 0};
  float time = 0;
  bool valid = false;
};

// Sends `message` from `object` the chosen way; a message nobody handles is dropped.
void Propagate(const Engine::GameObject& object, PropagationType type, std::string_view message,
               const std::any& argument = {});

}  // namespace StageTools::TouchControls
