#pragma once
// Rotations. Free functions in namespace Engine, angles in degrees.
//
// Conventions: left-handed axes, +X right, +Y up, +Z forward. A rotation turns a vector by
// q * v; forward = q * (0, 0, 1), right = q * (1, 0, 0), up = q * (0, 1, 0). A positive angle
// about an axis turns by the usual rotation matrix: positive pitch (about X) tilts forward
// down, positive yaw (about Y) turns +Z towards +X, positive roll (about Z) turns +X towards +Y.
//
// Euler angles (x = pitch, y = yaw, z = roll) apply roll, then pitch, then yaw, all about
// fixed axes: Euler(x, y, z) = AngleAxis(y, Y) * AngleAxis(x, X) * AngleAxis(z, Z).
// EulerAngles() returns every angle in [0, 360), the pitch from an arcsine, so it lies in
// [0, 90] or [270, 360); for a composition with pitch in (-90, 90) it gives back the composed
// triple (normalised). At pitch +-90 yaw and roll turn about the same axis: the whole turn is
// reported as yaw and the roll is 0.
#include "platform/math/Types.h"

namespace Engine {

Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
Vector3 EulerAngles(const Quaternion& rotation);

// Rotation by angle degrees about axis (normalised here); identity for a zero axis.
Quaternion AngleAxis(float angle, const Vector3& axis);

// Rotation whose forward is the direction and whose up is as close to up as possible, with
// right = up x forward. A zero direction gives identity. A direction parallel to up gives the
// smallest turn from +Z onto it (FromToRotation): looking straight down is Euler(90, 0, 0).
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));

// The smallest rotation that turns from's direction onto to's direction; identity when either
// is zero. Opposite directions turn 180 degrees about the part of world up perpendicular to
// them (about +X for vertical directions).
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

inline Quaternion Inverse(const Quaternion& rotation) { return glm::inverse(rotation); }

// Angle in degrees, [0, 180], of the rotation that takes a to b.
float Angle(const Quaternion& a, const Quaternion& b);

// Interpolation along the shortest arc at a uniform angular rate; the result is normalised.
// Slerp clamps t to [0, 1], SlerpUnclamped extrapolates along the same arc.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

// Turns from towards to by at most maxDegreesDelta without overshooting.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

inline Vector3 Forward(const Quaternion& rotation) { return rotation * Vector3(0.0f, 0.0f, 1.0f); }
inline Vector3 Right(const Quaternion& rotation) { return rotation * Vector3(1.0f, 0.0f, 0.0f); }
inline Vector3 Up(const Quaternion& rotation) { return rotation * Vector3(0.0f, 1.0f, 0.0f); }

}  // namespace Engine
