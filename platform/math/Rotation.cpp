#include "platform/math/Rotation.h"

#include <cmath>

#include "platform/math/MathUtils.h"
#include "platform/math/VectorMath.h"

namespace Engine {

namespace {

// Below this cosine of the pitch, yaw and roll can no longer be told apart.
constexpr double GimbalCosine = 1e-5;

float NormalizedDegrees(double radians) {
  float degrees = static_cast<float>(radians * (180.0 / 3.14159265358979323846));
  return Repeat(degrees, 360.0f);
}

}  // namespace

Quaternion AngleAxis(float angle, const Vector3& axis) {
  Vector3 unit = Normalize(axis);
  if (unit == Vector3(0.0f)) return IdentityRotation();
  return glm::angleAxis(angle * Deg2Rad, unit);
}

Quaternion Euler(float x, float y, float z) {
  return glm::angleAxis(y * Deg2Rad, WorldUp()) * glm::angleAxis(x * Deg2Rad, WorldRight()) *
         glm::angleAxis(z * Deg2Rad, WorldForward());
}

Vector3 EulerAngles(const Quaternion& rotation) {
  // Entries m[row][column] of the rotation matrix Ry * Rx * Rz, in double precision:
  //   m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x, m10 = cos x sin z, m11 = cos x cos z.
  double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
  double norm = std::sqrt(w * w + x * x + y * y + z * z);
  if (norm == 0.0) return Vector3(0.0f);
  w /= norm, x /= norm, y /= norm, z /= norm;
  double m12 = 2.0 * (y * z - w * x);
  double m02 = 2.0 * (x * z + w * y);
  double m22 = 1.0 - 2.0 * (x * x + y * y);
  double m10 = 2.0 * (x * y + w * z);
  double m11 = 1.0 - 2.0 * (x * x + z * z);
  double pitch = std::asin(std::clamp(-m12, -1.0, 1.0));
  double yaw, roll;
  if (std::sqrt(m10 * m10 + m11 * m11) >= GimbalCosine) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // sin x = +-1: m00 = cos(y -+ z), m01 = sin(y -+ z). All of it goes to yaw.
    double m00 = 1.0 - 2.0 * (y * y + z * z);
    double m01 = 2.0 * (x * y - w * z);
    yaw = std::atan2(m12 < 0.0 ? m01 : -m01, m00);
    roll = 0.0;
  }
  return Vector3(NormalizedDegrees(pitch), NormalizedDegrees(yaw), NormalizedDegrees(roll));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalize(from), b = Normalize(to);
  if (a == Vector3(0.0f) || b == Vector3(0.0f)) return IdentityRotation();
  float cosine = Dot(a, b);
  if (cosine < -1.0f + 1e-6f) {
    Vector3 axis = Normalize(ProjectOnPlane(WorldUp(), a));
    if (axis == Vector3(0.0f)) axis = WorldRight();
    return Quaternion(0.0f, axis.x, axis.y, axis.z);
  }
  // (1 + cos t, sin t * n) is the half-angle rotation scaled by 2 cos(t / 2).
  Vector3 sine = Cross(a, b);
  return glm::normalize(Quaternion(1.0f + cosine, sine.x, sine.y, sine.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalize(forward);
  if (f == Vector3(0.0f)) return IdentityRotation();
  Vector3 right = Normalize(Cross(Normalize(up), f));
  if (right == Vector3(0.0f)) return FromToRotation(WorldForward(), f);
  Vector3 trueUp = Cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  Quaternion delta = Inverse(a) * b;
  float sine = glm::length(Vector3(delta.x, delta.y, delta.z));
  return 2.0f * std::atan2(sine, std::fabs(delta.w)) * Rad2Deg;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace Engine
