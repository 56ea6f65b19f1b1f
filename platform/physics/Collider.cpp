/*
 * Numbers colliders as they are constructed, lists them with their world's PhysicsWorld while
 * enabled, and casts rays against the subclass's WorldShape().
 */
#include "platform/physics/Collider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {
namespace {
// Counts from 1 for the whole process, not per world.
long long NextSerial() {
  static long long next = 0;
  return ++next;
}
}  // namespace

Collider::Collider() : serial(NextSerial()) {}

void Collider::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("isTrigger", &Collider::isTrigger);
}

bool Collider::IntersectRay(const Ray& ray, float& distance, Vector3& normal) const {
  return RaycastShape(WorldShape(), ray, distance, normal);
}

// Both hooks are final in the class, so a subclass cannot skip this registration.
void Collider::OnEnable() { gameObject().world().Subsystem<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { gameObject().world().Subsystem<PhysicsWorld>().Remove(*this); }

}  // namespace Engine
