/*
 * Builds transform, projection and view matrices with GLM, whose LH_NO variants give left-handed
 * space and -1..1 depth.
 */
#include "platform/math/Matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/math/MathUtils.h"

namespace Engine {

Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale) {
  return glm::scale(glm::translate(Matrix4x4(1.0f), translation) * glm::mat4_cast(rotation), scale);
}

Matrix4x4 Perspective(float fieldOfViewY, float aspect, float nearPlane, float farPlane) {
  return glm::perspectiveLH_NO(fieldOfViewY * Deg2Rad, aspect, nearPlane, farPlane);
}

Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  return glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane);
}

Matrix4x4 ViewMatrix(const Vector3& position, const Quaternion& rotation) {
  // Inverts the camera's placement: points first move by -position, then turn by the conjugate,
  // which is the inverse rotation only for a unit quaternion, hence the normalize.
  return glm::translate(glm::mat4_cast(glm::conjugate(glm::normalize(rotation))), -position);
}

}  // namespace Engine
