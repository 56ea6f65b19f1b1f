#pragma once
// Ray casts against the colliders of the current world. Only enabled colliders on active
// objects take part; the layer mask selects the objects' layers (by default every layer but
// "Ignore Raycast"). Trigger colliders are hit unless the cast ignores them: the pointer
// events need them (trigger colliders such as power lines are clickable).
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/math/MathUtils.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {

enum class QueryTriggerInteraction { Collide, Ignore };

class Physics {
 public:
  // The nearest hit within maxDistance; of equally near hits the first collider created.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = Layers::DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // Whether anything is hit within maxDistance.
  static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = Layers::DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // One hit per collider met within maxDistance, nearest first (equal distances in the order
  // the colliders were created).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = Layers::DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
};

}  // namespace Engine
