/*
 * Computes its world-space sphere from the transform on each call, so moves and scaling need no
 * update step.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::SphereCollider, "SphereCollider")

void SphereCollider::DeclareFields(FieldList& f) {
  Collider::DeclareFields(f);
  f.Add("center", &SphereCollider::center);
  f.Add("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
  // Mirrored axes have negative scale: radius 0.5 under (1, -3, 2) becomes 1.5.
  const Vector3 scale = glm::abs(transform().LossyScale());
  return SphereShape{transform().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace Engine
