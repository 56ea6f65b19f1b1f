#pragma once
// A stand-in acceleration for devices without an accelerometer: the pointer's acceleration
// while the primary button is held, in units of gravity, taking the pointer's travel on the
// screen (pixels / density = inches, 0.0254 m each) as the device's travel. Shaking the mouse
// back and forth by 1.5 inches four times a second peaks at about 2.5 g; a steady drag gives
// 0 and a slow, uneven one stays well under 1 g. It is 0 while the button is up and on the
// first held frame.
#include "platform/math/Types.h"

namespace Engine {

class PointerShake {
 public:
  static constexpr float MetresPerInch = 0.0254f;
  static constexpr float Gravity = 9.81f;

  // One frame: the button state and pointer position of the frame, its duration and the
  // screen density.
  Vector3 Step(bool held, Vector2 position, float deltaTime, float density);

 private:
  bool tracking = false;
  bool hasVelocity = false;
  Vector2 lastPosition{0, 0};
  Vector2 lastVelocity{0, 0};  // inches per second
};

}  // namespace Engine
