#pragma once
// Axis-aligned box given by its centre and extents (half the size). Value class in namespace
// Engine. Containment and intersection tests include the faces.
#include "platform/math/Ray.h"
#include "platform/math/Types.h"

namespace Engine {

class Bounds {
 public:
  Bounds() = default;
  Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5f, max - min); }

  const Vector3& Center() const { return center; }
  void SetCenter(const Vector3& value) { center = value; }
  const Vector3& Extents() const { return extents; }
  void SetExtents(const Vector3& value) { extents = value; }
  Vector3 Size() const { return extents * 2.0f; }
  void SetSize(const Vector3& value) { extents = value * 0.5f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }

  // Grows the box to include the point or box (a default box starts as the origin point).
  void Encapsulate(const Vector3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
  void Encapsulate(const Bounds& other) { SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
  // Grows the size by amount on every axis.
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }

  bool Contains(const Vector3& point) const {
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
  }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
  }
  Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

  // Whether the ray meets the box; distance = the distance along the ray to the point where it
  // enters, 0 when the origin is inside. distance is left unchanged on a miss.
  bool IntersectRay(const Ray& ray, float& distance) const;

  // The axis-aligned box around this box transformed by matrix (affine part).
  Bounds Transformed(const Matrix4x4& matrix) const;

  bool operator==(const Bounds&) const = default;

 private:
  Vector3 center{0.0f};
  Vector3 extents{0.0f};
};

}  // namespace Engine
