/*
 * Turns the box's local centre and size into an oriented world box, read afresh from the transform
 * on each call.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::BoxCollider, "BoxCollider")

void BoxCollider::DeclareFields(FieldList& f) {
  Collider::DeclareFields(f);
  f.Add("center", &BoxCollider::center);
  f.Add("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
  const Quaternion rotation = transform().Rotation();
  BoxShape box;
  box.center = transform().TransformPoint(center);
  box.axes[0] = rotation * Vector3(1, 0, 0);
  box.axes[1] = rotation * Vector3(0, 1, 0);
  box.axes[2] = rotation * Vector3(0, 0, 1);
  // The absolute value keeps extents non-negative under mirroring: size 2 with scale -3 gives a
  // half extent of 3.
  box.halfExtents = glm::abs(size * transform().LossyScale()) * 0.5f;
  return box;
}

}  // namespace Engine
