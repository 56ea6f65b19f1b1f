#pragma once
// Base of the collider shapes. A collider takes part in ray casts, trigger overlaps and
// pointer events while it is enabled on an active object; its shape follows the transform
// (position, rotation and scale). A trigger collider reports overlaps (TriggerListener) and
// is still hit by ray casts unless a cast ignores triggers.
#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/physics/Shapes.h"

namespace Engine {

class Collider : public Component {
 public:
  Collider();

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value) { isTrigger = value; }

  // The shape in world space now.
  virtual Shape WorldShape() const = 0;
  // The axis-aligned world box around the rotated and scaled shape.
  Bounds GetBounds() const { return BoundsOf(WorldShape()); }
  // Where the ray enters the collider from outside (a ray starting inside does not hit it).
  virtual bool IntersectRay(const Ray& ray, float& distance, Vector3& normal) const;

  // Creation order, for ordering hits and events.
  long long Serial() const { return serial; }

  void OnEnable() final;
  void OnDisable() final;
  static void DeclareFields(FieldList& fields);

 private:
  bool isTrigger = false;
  long long serial;
};

}  // namespace Engine
