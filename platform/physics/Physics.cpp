/*
 * Forwards the static casts to the PhysicsWorld of the current world, where the search itself is
 * done.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {
namespace {
// Looked up on each call, so a cast follows a change of current world.
PhysicsWorld& Current() { return World::Current().Subsystem<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // The search needs somewhere to write its hit; this overload discards it.
  RaycastHit hit;
  return Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

}  // namespace Engine
