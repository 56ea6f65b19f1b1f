/*
 * Reduces the capsule to a world segment between its two ball centres plus a radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/math/MathUtils.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::CapsuleCollider, "CapsuleCollider")

void CapsuleCollider::DeclareFields(FieldList& f) {
  Collider::DeclareFields(f);
  f.Add("center", &CapsuleCollider::center);
  f.Add("radius", &CapsuleCollider::radius);
  f.Add("height", &CapsuleCollider::height);
  f.Add("direction", &CapsuleCollider::direction);
}

Shape CapsuleCollider::WorldShape() const {
  // The stored direction is unchecked, and axis indexes vectors below.
  const int axis = Clamp(direction, 0, 2);
  const Vector3 scale = glm::abs(transform().LossyScale());
  const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // The end balls take one radius off each half: height 2 and radius 0.5 at scale 1 leave 0.5.
  // Below the diameter it stops at 0, which makes a ball.
  const float halfSegment = std::max(0.0f, height * scale[axis] * 0.5f - worldRadius);
  Vector3 local(0.0f);
  local[axis] = 1.0f;
  const Vector3 along = transform().Rotation() * local * halfSegment;
  const Vector3 middle = transform().TransformPoint(center);
  return CapsuleShape{middle - along, middle + along, worldRadius};
}

}  // namespace Engine
