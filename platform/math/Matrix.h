#pragma once
// 4x4 matrices (column vectors: p' = M * p). Free functions in namespace Engine.
//
// Camera space is left-handed like the world: the camera looks along +Z with +X to the right
// and +Y up. The projection matrices map it to OpenGL clip space: x and y to -1..1 left to
// right and bottom to top, depth to -1 on the near plane and +1 on the far plane, and for
// the perspective matrix clip w = the camera-space z (the depth in front of the camera).
#include "platform/math/Types.h"

namespace Engine {

// Translation * rotation * scale: scales first, then rotates, then moves.
Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);

inline Matrix4x4 Inverse(const Matrix4x4& m) { return glm::inverse(m); }

// Transforms a point with the full matrix, dividing by the resulting w (projections).
inline Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
  Vector4 p = m * Vector4(point, 1.0f);
  return Vector3(p) / p.w;
}
// Transforms a point with the affine part only (translation, rotation, scale).
inline Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) { return Vector3(m * Vector4(point, 1.0f)); }
// Transforms a direction: no translation.
inline Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector) { return Vector3(m * Vector4(vector, 0.0f)); }

// Perspective projection with the vertical field of view in degrees and aspect = width / height.
Matrix4x4 Perspective(float fieldOfViewY, float aspect, float nearPlane, float farPlane);

// Orthographic projection of the camera-space box left..right, bottom..top, near..far.
Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

// World-to-camera matrix of a camera at position with rotation (scale is not part of a view).
Matrix4x4 ViewMatrix(const Vector3& position, const Quaternion& rotation);

}  // namespace Engine
