#pragma once
// Collider shapes in world space, their overlap tests and their ray tests. Free functions in
// namespace Engine.
#include <variant>

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Types.h"

namespace Engine {

// An oriented box: unit axes and the half size along each.
struct BoxShape {
  Vector3 center{0.0f};
  Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 halfExtents{0.5f};
};

struct SphereShape {
  Vector3 center{0.0f};
  float radius = 0.5f;
};

// The points within radius of the segment start..end (the centres of its end caps).
struct CapsuleShape {
  Vector3 start{0.0f};
  Vector3 end{0.0f};
  float radius = 0.5f;
};

// Bounds stands for shapes that only overlap by their axis-aligned box (mesh colliders).
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, Bounds>;

// The axis-aligned box around the shape.
Bounds BoundsOf(const Shape& shape);

// Whether the shapes share at least one point (touching counts): separating axes for two
// boxes, closest points for spheres and capsules.
bool ShapesOverlap(const Shape& a, const Shape& b);

// Where the ray enters the shape: the distance along the ray and the outward surface normal
// there. A ray that starts inside the shape does not hit it.
bool RaycastShape(const Shape& shape, const Ray& ray, float& distance, Vector3& normal);

// The point of the segment a..b nearest to point.
Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point);

}  // namespace Engine
