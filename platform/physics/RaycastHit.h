#pragma once
// One collider met by a ray cast.
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // outward surface normal at the point
  float distance = 0.0f;  // along the ray from its origin
  Ref<Collider> collider;
};

}  // namespace Engine
