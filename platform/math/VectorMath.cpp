/*
 * Slerps vectors by handling direction and length apart: a quaternion turns the unit direction, a
 * lerp sets the length.
 */
#include "platform/math/VectorMath.h"

#include "platform/math/Rotation.h"

namespace Engine {

Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  float lengthA = Magnitude(a), lengthB = Magnitude(b);
  // Guards the division by lengthA below.
  if (lengthA <= NormalizeEpsilon || lengthB <= NormalizeEpsilon) return LerpUnclamped(a, b, t);
  Quaternion turn = SlerpUnclamped(IdentityRotation(), FromToRotation(a, b), t);
  return (turn * (a / lengthA)) * LerpUnclamped(lengthA, lengthB, t);
}

}  // namespace Engine
