#pragma once
// The physics of one world (World::Subsystem<PhysicsWorld>()): the live colliders, the ray
// casts, the trigger overlaps and the pointer events on colliders. Made with the first
// enabled collider (or the first query); it then runs every frame:
//   FramePhase::Physics        overlaps from the current transforms: enter events for pairs
//                              that started overlapping, exit events for pairs that stopped
//   FramePhase::PointerEvents  pointer events through the main camera
// A collider that is disabled, deactivated or destroyed ends its overlaps at once (exit
// events while both objects still exist); one that appears overlapping gets its enter event
// in the next physics step. Colliders on the same object never overlap each other.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/physics/Physics.h"

namespace Engine {

class Collider;
class World;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);

  // Enabled colliders on active objects in creation order.
  const std::vector<Collider*>& Colliders() const { return colliders; }
  void Add(Collider& collider);
  void Remove(Collider& collider);

  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) const;
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers) const;

  void StepTriggers();
  void StepPointer();

 private:
  struct Overlap {
    Collider* first;   // created before second
    Collider* second;
    bool entered;      // its enter events have gone out
  };
  void EndOverlap(const Overlap& overlap);

  std::vector<Collider*> colliders;
  std::vector<Overlap> overlaps;
  Ref<Collider> hovered;
  Ref<Collider> pressed;
};

}  // namespace Engine
