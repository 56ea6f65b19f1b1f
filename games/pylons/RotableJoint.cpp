/*
 * Swings a joint, and the objects bound to it, towards a point above or below the middle of a
 * span. RotateToTarget gets that point from GetSlackCenterPoint and combines the direction to it
 * with the link point's own direction.
 */
#include "games/pylons/RotableJoint.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace Game::Pylons {

PROUD_REGISTER_COMPONENT(Game::Pylons::RotableJoint, "RotableJoint")

void RotableJoint::DeclareFields(Engine::FieldList& f) { f.Add("BoundTransforms", &RotableJoint::BoundTransforms); }

void RotableJoint::RotateToTarget(const Engine::Transform& target, const Engine::Transform& relativeDirectionPoint,
                                  float slack, bool isEndpoint) {
  const Engine::Quaternion q1 = Engine::Inverse(Engine::LookRotation(relativeDirectionPoint.LocalPosition()));
  const Engine::Vector3 center = GetSlackCenterPoint(target, slack, isEndpoint);
  const Engine::Quaternion q2 = Engine::LookRotation(center - transform().Position());
  // Angles are added axis by axis, which in general differs from multiplying the two quaternions.
  const Engine::Quaternion rotation = Engine::Euler(Engine::EulerAngles(q1) + Engine::EulerAngles(q2));
  transform().SetRotation(rotation);
  for (const auto& bound : BoundTransforms)
    if (bound) bound->transform().SetRotation(rotation);
}

Engine::Vector3 RotableJoint::GetSlackCenterPoint(const Engine::Transform& target, float slack, bool isEndpoint) const {
  const Engine::Vector3 p = transform().Position();
  const Engine::Vector3 t = target.Position();
  // For a distance of 20 and slack 0.5 this is 11: a middle at height 30 gives 19 for a start
  // joint and 41 for an end joint.
  const float sag = SlackCompensation * Engine::Distance(p, t) * slack;
  Engine::Vector3 center = p + (t - p) * 0.5f;
  center.y += isEndpoint ? sag : -sag;
  return center;
}

}  // namespace Game::Pylons
