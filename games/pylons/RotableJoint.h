#pragma once
// A swinging part of a pylon, such as an insulator string, with link points in its hierarchy.
// The wiring turns it so that its link point lies along the wire towards a point below (for
// the wire's start) or above (for its end) the middle of the span.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Pylons {

class RotableJoint : public Engine::Component {
 public:
  static constexpr float SlackCompensation = 1.1f;

  // Objects that take the same world rotation as the joint.
  std::vector<Engine::Ref<Engine::GameObject>> BoundTransforms;

  // Turns the joint (and its bound objects) so that the direction of relativeDirectionPoint,
  // a link point below the joint, points at the slack centre towards target.
  void RotateToTarget(const Engine::Transform& target, const Engine::Transform& relativeDirectionPoint, float slack,
                      bool isEndpoint);
  // The middle between the joint and target, moved down by SlackCompensation x distance x
  // slack for a start joint and up by as much for an end joint.
  Engine::Vector3 GetSlackCenterPoint(const Engine::Transform& target, float slack, bool isEndpoint) const;

  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Pylons
