/*
 * Geometry behind the colliders: overlap tests, ray entry tests and enclosing boxes for
 * world-space shapes. The public overlap and ray functions first turn Bounds into an axis-aligned
 * BoxShape, so the inner tests deal with three kinds only. Two boxes are compared by separating
 * axes; the other pairs compare a squared distance with a radius or a sum of radii. The ray tests
 * write distance and normal only on a hit, and the sphere and capsule formulas need a ray
 * direction of unit length.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtils.h"
#include "platform/math/VectorMath.h"

namespace Engine {
namespace {

// Near-zero limit for direction components, lengths and squared lengths alike. Against a squared
// length it means about 0.001 units.
constexpr float kParallel = 1e-6f;

BoxShape BoxOf(const Bounds& bounds) {
  // The axes keep their defaults, the world axes.
  BoxShape box;
  box.center = bounds.Center();
  box.halfExtents = bounds.Extents();
  return box;
}

// Mesh bounds take part as boxes.
Shape AsSolid(const Shape& shape) {
  if (const auto* bounds = std::get_if<Bounds>(&shape)) return BoxOf(*bounds);
  return shape;
}

// The point of the box nearest to point (the point itself when inside).
Vector3 ClosestPointInBox(const BoxShape& box, const Vector3& point) {
  const Vector3 offset = point - box.center;
  Vector3 result = box.center;
  // Each coordinate along a box axis is clamped to the half size: with a half size of 1, an offset
  // of 3 becomes 1 and 0.4 stays. This needs unit axes at right angles.
  for (int i = 0; i < 3; ++i) result += box.axes[i] * Clamp(Dot(offset, box.axes[i]), -box.halfExtents[i], box.halfExtents[i]);
  return result;
}

float SqrDistanceToBox(const BoxShape& box, const Vector3& point) {
  return SqrMagnitude(point - ClosestPointInBox(box, point));
}

// Squared distance between the segments p1..q1 and p2..q2.
float SqrDistanceSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  // s and t are the fractions along the first and second segment of their nearest points. Segments
  // of nearly no length are handled apart, since a and e are divisors below.
  float s = 0.0f, t = 0.0f;
  if (a <= kParallel && e <= kParallel) {
    // both are points
  } else if (a <= kParallel) {
    t = Clamp01(f / e);
  } else {
    const float c = Dot(d1, r);
    if (e <= kParallel) {
      s = Clamp01(-c / a);
    } else {
      const float b = Dot(d1, d2), denominator = a * e - b * b;
      // The denominator is zero for parallel segments, where s = 0 serves as a start.
      s = denominator > 0.0f ? Clamp01((b * f - c * e) / denominator) : 0.0f;
      t = (b * s + f) / e;
      // When t leaves 0..1 it is pinned to that end and s is solved again for it. For
      // (0,0,0)..(4,0,0) and (1,1,0)..(1,3,0), s = 0.25 and t = -0.5; t becomes 0, s stays 0.25
      // and the squared distance is 1.
      if (t < 0.0f) {
        t = 0.0f;
        s = Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Clamp01((b - c) / a);
      }
    }
  }
  return SqrMagnitude((p1 + d1 * s) - (p2 + d2 * t));
}

// Squared distance between the segment and the box: the distance along the segment is convex,
// so a golden-section search finds its minimum.
float SqrDistanceSegmentBox(const Vector3& a, const Vector3& b, const BoxShape& box) {
  auto at = [&](float t) { return SqrDistanceToBox(box, a + (b - a) * t); };
  // With this ratio one of the two samples can be reused in each pass, so a pass costs one
  // evaluation. 40 passes shrink the range to about 4e-9 of the segment.
  constexpr float kGolden = 0.618034f;
  float low = 0.0f, high = 1.0f;
  float x1 = high - kGolden * (high - low), x2 = low + kGolden * (high - low);
  float f1 = at(x1), f2 = at(x2);
  for (int i = 0; i < 40; ++i) {
    if (f1 <= f2) {
      high = x2;
      x2 = x1;
      f2 = f1;
      x1 = high - kGolden * (high - low);
      f1 = at(x1);
    } else {
      low = x1;
      x1 = x2;
      f1 = f2;
      x2 = low + kGolden * (high - low);
      f2 = at(x2);
    }
  }
  // The samples only approach the ends of the segment, so both ends are measured too.
  return std::min({f1, f2, at(0.0f), at(1.0f)});
}

// Half the length of the box's projection on a unit axis. Half sizes of 0.5 on the axis (0.6, 0.8,
// 0) give 0.3 + 0.4 = 0.7.
float ProjectedRadius(const BoxShape& box, const Vector3& axis) {
  return box.halfExtents.x * std::fabs(Dot(box.axes[0], axis)) + box.halfExtents.y * std::fabs(Dot(box.axes[1], axis)) +
         box.halfExtents.z * std::fabs(Dot(box.axes[2], axis));
}

// Separating axes: the faces of both boxes and the cross products of their edges.
bool BoxesOverlap(const BoxShape& a, const BoxShape& b) {
  const Vector3 between = b.center - a.center;
  auto separates = [&](const Vector3& axis) {
    // Strictly greater, so boxes that just touch overlap.
    return std::fabs(Dot(between, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
  };
  for (const Vector3& axis : a.axes)
    if (separates(axis)) return false;
  for (const Vector3& axis : b.axes)
    if (separates(axis)) return false;
  for (const Vector3& edgeA : a.axes)
    for (const Vector3& edgeB : b.axes) {
      const Vector3 axis = Cross(edgeA, edgeB);
      const float length = Magnitude(axis);
      // Nearly parallel edges give a cross product too short to normalize. Skipping it loses
      // nothing, as the face axes cover that direction.
      if (length > kParallel && separates(axis / length)) return false;
    }
  return true;
}

bool Within(float sqrDistance, float radius) { return sqrDistance <= radius * radius; }

// Takes shapes that went through AsSolid; a Bounds would make std::get throw. Pairs are handled in
// the order box, sphere, capsule, and a pair in the opposite order calls again once with its sides
// swapped.
bool SolidsOverlap(const Shape& a, const Shape& b) {
  if (const auto* boxA = std::get_if<BoxShape>(&a)) {
    if (const auto* boxB = std::get_if<BoxShape>(&b)) return BoxesOverlap(*boxA, *boxB);
    if (const auto* sphere = std::get_if<SphereShape>(&b)) return Within(SqrDistanceToBox(*boxA, sphere->center), sphere->radius);
    const auto& capsule = std::get<CapsuleShape>(b);
    return Within(SqrDistanceSegmentBox(capsule.start, capsule.end, *boxA), capsule.radius);
  }
  if (const auto* sphereA = std::get_if<SphereShape>(&a)) {
    if (const auto* sphereB = std::get_if<SphereShape>(&b))
      return Within(SqrDistance(sphereA->center, sphereB->center), sphereA->radius + sphereB->radius);
    if (const auto* capsule = std::get_if<CapsuleShape>(&b))
      return Within(SqrDistance(sphereA->center, ClosestPointOnSegment(capsule->start, capsule->end, sphereA->center)),
                    sphereA->radius + capsule->radius);
    return SolidsOverlap(b, a);
  }
  const auto& capsuleA = std::get<CapsuleShape>(a);
  if (const auto* capsuleB = std::get_if<CapsuleShape>(&b))
    return Within(SqrDistanceSegments(capsuleA.start, capsuleA.end, capsuleB->start, capsuleB->end),
                  capsuleA.radius + capsuleB->radius);
  return SolidsOverlap(b, a);
}

bool RaycastSphere(const Vector3& center, float radius, const Ray& ray, float& distance, Vector3& normal) {
  const Vector3 m = ray.Origin() - center;
  // Solves t*t + 2*b*t + c = 0, the points of the ray at radius from the centre, and takes the
  // nearer root. From 5 units before a sphere of radius 1: b = -5, c = 24, discriminant 1,
  // distance 4.
  const float b = Dot(m, ray.Direction()), c = Dot(m, m) - radius * radius;
  if (c <= 0.0f || b > 0.0f) return false;  // inside, or pointing away
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  distance = -b - std::sqrt(discriminant);
  normal = Normalize(ray.GetPoint(distance) - center);
  return true;
}

bool RaycastBox(const BoxShape& box, const Ray& ray, float& distance, Vector3& normal) {
  const Vector3 offset = ray.Origin() - box.center;
  // The ray is inside the box while it is between all three pairs of faces: from the latest entry
  // to the earliest exit. With half sizes of 1, a ray from (-3,0,0) along +x enters at 2, exits at
  // 4 and gets the normal -x.
  float enter = -Infinity, exit = Infinity;
  int enterAxis = -1;
  float enterSign = 1.0f;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const float origin = Dot(offset, box.axes[i]), direction = Dot(ray.Direction(), box.axes[i]);
    const float extent = box.halfExtents[i];
    inside = inside && std::fabs(origin) <= extent;
    // A ray parallel to these faces either misses outright or is not limited by them; dividing by
    // its direction would blow up.
    if (std::fabs(direction) < kParallel) {
      if (std::fabs(origin) > extent) return false;
      continue;
    }
    const float t1 = (-extent - origin) / direction, t2 = (extent - origin) / direction;
    const float near = std::min(t1, t2), far = std::max(t1, t2);
    if (near > enter) {
      enter = near;
      enterAxis = i;
      enterSign = direction > 0.0f ? -1.0f : 1.0f;
    }
    exit = std::min(exit, far);
  }
  // The inside flag also rejects an origin lying on a face, where enter is 0. A negative enter
  // means the box is behind the origin.
  if (inside || enterAxis < 0 || enter > exit || enter < 0.0f) return false;
  distance = enter;
  normal = box.axes[enterAxis] * enterSign;
  return true;
}

bool RaycastCapsule(const CapsuleShape& capsule, const Ray& ray, float& distance, Vector3& normal) {
  if (Within(SqrDistance(ray.Origin(), ClosestPointOnSegment(capsule.start, capsule.end, ray.Origin())), capsule.radius))
    return false;
  bool hit = false;
  // The surface is made of two spheres and the side of a cylinder. Parts of them buried in the
  // capsule are met later than the real entry, so the nearest hit wins.
  auto take = [&](float d, const Vector3& n) {
    if (hit && d >= distance) return;
    hit = true;
    distance = d;
    normal = n;
  };
  float d;
  Vector3 n;
  if (RaycastSphere(capsule.start, capsule.radius, ray, d, n)) take(d, n);
  if (RaycastSphere(capsule.end, capsule.radius, ray, d, n)) take(d, n);
  const Vector3 axisVector = capsule.end - capsule.start;
  const float length = Magnitude(axisVector);
  if (length > kParallel) {
    const Vector3 axis = axisVector / length;
    const Vector3 m = ray.Origin() - capsule.start;
    // Without the components along the axis, the side becomes a circle in a plane. The direction
    // is no longer of unit length there, so a stays in the formula.
    const Vector3 mAcross = m - axis * Dot(m, axis), dAcross = ray.Direction() - axis * Dot(ray.Direction(), axis);
    const float a = Dot(dAcross, dAcross), b = Dot(mAcross, dAcross), c = Dot(mAcross, mAcross) - capsule.radius * capsule.radius;
    const float discriminant = b * b - a * c;
    if (a > kParallel && discriminant >= 0.0f) {
      const float t = (-b - std::sqrt(discriminant)) / a;
      const float along = Dot(m + ray.Direction() * t, axis);
      // The cylinder is endless; hits beyond the segment are left to the end spheres.
      if (t >= 0.0f && along >= 0.0f && along <= length) take(t, Normalize(mAcross + dAcross * t));
    }
  }
  return hit;
}

}  // namespace

Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
  const Vector3 ab = b - a;
  const float lengthSquared = Dot(ab, ab);
  // Avoids dividing by zero for a segment of no length.
  if (lengthSquared <= kParallel * kParallel) return a;
  return a + ab * Clamp01(Dot(point - a, ab) / lengthSquared);
}

Bounds BoundsOf(const Shape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    Vector3 extents(0.0f);
    // A box with half sizes of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x
    // and y.
    for (int i = 0; i < 3; ++i) extents += glm::abs(box->axes[i]) * box->halfExtents[i];
    return Bounds(box->center, extents * 2.0f);
  }
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) return Bounds(sphere->center, Vector3(sphere->radius * 2.0f));
  if (const auto* capsule = std::get_if<CapsuleShape>(&shape))
    return Bounds::FromMinMax(glm::min(capsule->start, capsule->end) - Vector3(capsule->radius),
                              glm::max(capsule->start, capsule->end) + Vector3(capsule->radius));
  return std::get<Bounds>(shape);
}

bool ShapesOverlap(const Shape& a, const Shape& b) {
  // A cheap rejection before the exact test.
  if (!BoundsOf(a).Intersects(BoundsOf(b))) return false;
  return SolidsOverlap(AsSolid(a), AsSolid(b));
}

bool RaycastShape(const Shape& shape, const Ray& ray, float& distance, Vector3& normal) {
  const Shape solid = AsSolid(shape);
  if (const auto* box = std::get_if<BoxShape>(&solid)) return RaycastBox(*box, ray, distance, normal);
  if (const auto* sphere = std::get_if<SphereShape>(&solid))
    return RaycastSphere(sphere->center, sphere->radius, ray, distance, normal);
  return RaycastCapsule(std::get<CapsuleShape>(solid), ray, distance, normal);
}

}  // namespace Engine
