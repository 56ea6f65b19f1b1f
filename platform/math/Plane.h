#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0. Value class in namespace
// Engine. The normal is kept unit length; distance is then the signed distance from the plane
// to the world origin, measured along the normal. The default plane is horizontal through the
// origin, facing up.
#include "platform/math/Ray.h"
#include "platform/math/VectorMath.h"

namespace Engine {

class Plane {
 public:
  Plane() = default;
  // normal is normalised; distance is taken as given.
  Plane(const Vector3& normal, float distance) : normal(Normalize(normal)), distance(distance) {}
  // The plane through point facing along normal.
  Plane(const Vector3& normal, const Vector3& point) : normal(Normalize(normal)), distance(-Dot(this->normal, point)) {}
  // The plane through three points, normal = Cross(b - a, c - a) normalised (zero for
  // collinear points: such a plane is parallel to every ray).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Cross(b - a, c - a), a) {}

  const Vector3& Normal() const { return normal; }
  void SetNormal(const Vector3& value) { normal = Normalize(value); }
  float Distance() const { return distance; }
  void SetDistance(float value) { distance = value; }

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const { return Dot(normal, point) + distance; }
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }

  // Intersects the ray with the plane. enter is always the signed distance along the ray to
  // the plane (negative when the plane lies behind the origin) and 0 when the ray is parallel
  // to it. Returns true when the ray meets the plane at enter >= 0; false when it is parallel
  // or the plane is behind.
  bool Raycast(const Ray& ray, float& enter) const {
    float approach = Dot(ray.Direction(), normal);
    if (std::fabs(approach) < ParallelEpsilon) {
      enter = 0.0f;
      return false;
    }
    enter = -GetDistanceToPoint(ray.Origin()) / approach;
    return enter >= 0.0f;
  }

  // Below this |cos| between ray and plane a ray counts as parallel.
  static constexpr float ParallelEpsilon = 1e-6f;

 private:
  Vector3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
};

}  // namespace Engine
