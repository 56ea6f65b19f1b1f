/*
 * Maps screen points into a rectangle's local space by casting a ray along +z onto its plane, and
 * maps a rectangle back to screen bounds. The containment test builds on the first mapping, so a
 * rotated or scaled rectangle is tested in its own axes.
 */
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Plane.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  const Plane plane(rect.Forward(), rect.Position());
  const Ray ray(Vector3(screenPoint, 0.0f), Vector3(0, 0, 1));
  // A ray parallel to the plane has no single crossing. localPoint is left untouched then, so a
  // caller that ignores the result must initialise it.
  if (std::fabs(Dot(ray.Direction(), plane.Normal())) < Plane::ParallelEpsilon) return false;
  float enter = 0;
  plane.Raycast(ray, enter);  // the plane may lie on either side of z = 0
  localPoint = Vector2(rect.InverseTransformPoint(ray.GetPoint(enter)));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  const Rect& r = rect.GetRect();
  // The edges count as inside.
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  // Starting from a real corner keeps the origin out of the box.
  Vector2 lo(corners[0]), hi(corners[0]);
  for (const Vector3& c : corners) {
    lo = glm::min(lo, Vector2(c));
    hi = glm::max(hi, Vector2(c));
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace Engine
