#pragma once
// A half-line from an origin along a unit direction. Value class in namespace Engine; the
// constructor and SetDirection normalise the direction (a zero direction stays zero).
#include "platform/math/VectorMath.h"

namespace Engine {

class Ray {
 public:
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(Normalize(direction)) {}

  const Vector3& Origin() const { return origin; }
  void SetOrigin(const Vector3& value) { origin = value; }
  const Vector3& Direction() const { return direction; }
  void SetDirection(const Vector3& value) { direction = Normalize(value); }

  // The point distance units along the ray (negative distances lie behind the origin).
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

 private:
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
