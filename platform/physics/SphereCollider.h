#pragma once
// A ball around the centre (local units); the radius grows with the largest scale axis.
// Content: {"type": "SphereCollider", "center": [0, 0, 0], "radius": 0.5}.
#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
 public:
  const Vector3& Center() const { return center; }
  void SetCenter(const Vector3& value) { center = value; }
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

  Shape WorldShape() const override;
  static void DeclareFields(FieldList& fields);

 private:
  Vector3 center{0.0f};
  float radius = 0.5f;
};

}  // namespace Engine
