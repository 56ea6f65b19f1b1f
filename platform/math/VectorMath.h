#pragma once
// Vector helpers. Free functions in namespace Engine; the templates serve Vector2, Vector3
// and Vector4 alike. Angles are in degrees. Lerp, MoveTowards and Slerp clamp their factor to
// [0, 1]; the *Unclamped forms extrapolate. A vector shorter than NormalizeEpsilon counts as
// zero: it normalises to zero and has no direction.
#include "platform/math/MathUtils.h"
#include "platform/math/Types.h"

namespace Engine {

template <glm::length_t N>
using FloatVector = glm::vec<N, float, glm::defaultp>;

inline constexpr float NormalizeEpsilon = 1e-6f;

inline Vector3 WorldForward() { return {0.0f, 0.0f, 1.0f}; }
inline Vector3 WorldRight() { return {1.0f, 0.0f, 0.0f}; }
inline Vector3 WorldUp() { return {0.0f, 1.0f, 0.0f}; }

template <glm::length_t N>
float Dot(const FloatVector<N>& a, const FloatVector<N>& b) {
  return glm::dot(a, b);
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

template <glm::length_t N>
float Magnitude(const FloatVector<N>& v) {
  return glm::length(v);
}
template <glm::length_t N>
float SqrMagnitude(const FloatVector<N>& v) {
  return glm::dot(v, v);
}
template <glm::length_t N>
float Distance(const FloatVector<N>& a, const FloatVector<N>& b) {
  return glm::length(b - a);
}
template <glm::length_t N>
float SqrDistance(const FloatVector<N>& a, const FloatVector<N>& b) {
  return SqrMagnitude(b - a);
}

// Unit vector in the direction of v; zero when v is (nearly) zero.
template <glm::length_t N>
FloatVector<N> Normalize(const FloatVector<N>& v) {
  float length = glm::length(v);
  return length > NormalizeEpsilon ? v / length : FloatVector<N>(0.0f);
}

// Component-wise product.
template <glm::length_t N>
FloatVector<N> Scale(const FloatVector<N>& a, const FloatVector<N>& b) {
  return a * b;
}
template <glm::length_t N>
FloatVector<N> Min(const FloatVector<N>& a, const FloatVector<N>& b) {
  return glm::min(a, b);
}
template <glm::length_t N>
FloatVector<N> Max(const FloatVector<N>& a, const FloatVector<N>& b) {
  return glm::max(a, b);
}

template <glm::length_t N>
FloatVector<N> LerpUnclamped(const FloatVector<N>& a, const FloatVector<N>& b, float t) {
  return a + (b - a) * t;
}
template <glm::length_t N>
FloatVector<N> Lerp(const FloatVector<N>& a, const FloatVector<N>& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

// v shortened to maxLength when longer; direction kept.
template <glm::length_t N>
FloatVector<N> ClampMagnitude(const FloatVector<N>& v, float maxLength) {
  float length = glm::length(v);
  return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

// Moves current towards target by at most maxDistanceDelta without overshooting.
template <glm::length_t N>
FloatVector<N> MoveTowards(const FloatVector<N>& current, const FloatVector<N>& target, float maxDistanceDelta) {
  FloatVector<N> delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta * (maxDistanceDelta / distance);
}

// Unsigned angle between the directions in degrees, [0, 180]; 0 when either is zero.
inline float Angle(const Vector3& from, const Vector3& to) {
  if (glm::length(from) <= NormalizeEpsilon || glm::length(to) <= NormalizeEpsilon) return 0.0f;
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Rad2Deg;
}
inline float Angle(const Vector2& from, const Vector2& to) { return Angle(Vector3(from, 0.0f), Vector3(to, 0.0f)); }

// Angle from `from` to `to` in (-180, 180], positive when the turn is a positive rotation
// about axis (as AngleAxis turns): SignedAngle(forward, right, up) = +90.
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float angle = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}
// Plane angle, counter-clockwise positive (x right, y up).
inline float SignedAngle(const Vector2& from, const Vector2& to) {
  return SignedAngle(Vector3(from, 0.0f), Vector3(to, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
}

// Part of v along onNormal (which need not be unit); zero for a zero normal.
inline Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  float lengthSquared = glm::dot(onNormal, onNormal);
  if (lengthSquared <= NormalizeEpsilon * NormalizeEpsilon) return Vector3(0.0f);
  return onNormal * (glm::dot(v, onNormal) / lengthSquared);
}
// Part of v perpendicular to planeNormal.
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

// Spherical interpolation: the direction turns at a uniform rate about the axis perpendicular
// to both vectors while the length changes linearly. When either end is zero the direction is
// that of the other end (a plain lerp). Opposite directions turn about the part of world up
// perpendicular to them (a horizontal arc for horizontal vectors), vertical ones about +X.
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
inline Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

}  // namespace Engine
