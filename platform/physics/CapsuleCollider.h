#pragma once
// A capsule around the centre along one local axis (direction 0 = x, 1 = y, 2 = z): a
// cylinder of the radius with half-ball ends, height tip to tip (at least the diameter). The
// height scales with that axis, the radius with the larger of the other two.
// Content: {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "direction": 1}.
#include "platform/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
 public:
  const Vector3& Center() const { return center; }
  void SetCenter(const Vector3& value) { center = value; }
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  float Height() const { return height; }
  void SetHeight(float value) { height = value; }
  int Direction() const { return direction; }
  void SetDirection(int axis) { direction = axis; }

  Shape WorldShape() const override;
  static void DeclareFields(FieldList& fields);

 private:
  Vector3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
};

}  // namespace Engine
