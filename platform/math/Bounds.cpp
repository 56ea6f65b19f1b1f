#include "platform/math/Bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtils.h"

namespace Engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slabs: the ray is inside the box between its latest entry and its earliest exit.
  Vector3 min = Min(), max = Max();
  float enter = 0.0f, exit = Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    float origin = ray.Origin()[axis], direction = ray.Direction()[axis];
    if (direction == 0.0f) {
      if (origin < min[axis] || origin > max[axis]) return false;
      continue;
    }
    float t1 = (min[axis] - origin) / direction, t2 = (max[axis] - origin) / direction;
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  // Each new half-extent is the sum of the old ones weighted by the absolute matrix entries.
  Vector3 newExtents(0.0f);
  for (int column = 0; column < 3; ++column)
    newExtents += glm::abs(Vector3(matrix[column])) * extents[column];
  return Bounds(Vector3(matrix * Vector4(center, 1.0f)), newExtents * 2.0f);
}

}  // namespace Engine
