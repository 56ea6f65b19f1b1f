/*
 * Differentiates the pointer position twice over successive held frames, so the first held frame
 * only stores a position, the second only a velocity, and the third gives the first acceleration.
 */
#include "platform/engine/PointerShake.h"

namespace Engine {

Vector3 PointerShake::Step(bool held, Vector2 position, float deltaTime, float density) {
  if (!held) {
    tracking = false;
    return {0, 0, 0};
  }
  // Guards the divisions below; the frame is skipped with the tracking state unchanged.
  if (deltaTime <= 0 || density <= 0) return {0, 0, 0};
  if (!tracking) {
    tracking = true;
    hasVelocity = false;
    lastPosition = position;
    return {0, 0, 0};
  }
  const Vector2 velocity = (position - lastPosition) / density / deltaTime;
  lastPosition = position;
  Vector3 g{0, 0, 0};
  if (hasVelocity) {
    const Vector2 a = (velocity - lastVelocity) / deltaTime * (MetresPerInch / Gravity);
    g = {a.x, a.y, 0};
  }
  lastVelocity = velocity;
  hasVelocity = true;
  return g;
}

}  // namespace Engine
