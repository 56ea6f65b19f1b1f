#pragma once
// A box of the given size around the centre, both in the object's local units; it turns and
// scales with the transform. Content: {"type": "BoxCollider", "center": [0, 0, 0], "size": [1, 1, 1]}.
#include "platform/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
 public:
  const Vector3& Center() const { return center; }
  void SetCenter(const Vector3& value) { center = value; }
  const Vector3& Size() const { return size; }
  void SetSize(const Vector3& value) { size = value; }

  Shape WorldShape() const override;
  static void DeclareFields(FieldList& fields);

 private:
  Vector3 center{0.0f};
  Vector3 size{1.0f};
};

}  // namespace Engine
