// The stand-in acceleration of desktops from scripted pointer motion through real input frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/math/VectorMath.h"

namespace {

// The largest acceleration of a back-and-forth pointer movement of `amplitude` pixels at
// `hertz` with the button held for two seconds at 60 frames a second and 96 dpi.
float PeakOfShake(float amplitude, float hertz, bool held = true) {
  Engine::InputDevice input;
  input.SetShakeStandIn(96);
  if (held) input.PointerDown(0, {640, 400});
  float peak = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const float t = static_cast<float>(frame) / 60;
    input.PointerMove({640 + amplitude * std::sin(2 * 3.14159265f * hertz * t), 400});
    input.BeginFrame(1.0f / 60);
    peak = std::max(peak, Engine::Magnitude(input.State().acceleration));
  }
  return peak;
}

TEST(PointerShakeTest, FastShakingCrossesTwoGravitiesSlowMovementStaysFarUnder) {
  // ±150 px (1.56 in) at 4 Hz peaks near 1.56 × (8π)² in/s² = 2.5 g.
  EXPECT_GT(PeakOfShake(150, 4), 2);
  EXPECT_LT(PeakOfShake(150, 4), 3);
  // Vigorous: ±250 px at 4 Hz passes the earthquake's 3 g.
  EXPECT_GT(PeakOfShake(250, 4), 3);
  // A slow sweep across the screen, once a second.
  EXPECT_LT(PeakOfShake(300, 0.5f), 0.2f);
  // The same shake without the button gives nothing.
  EXPECT_FLOAT_EQ(PeakOfShake(250, 4, false), 0);
}

TEST(PointerShakeTest, AReportedAccelerationReplacesTheStandInAndAPressDoesNotJump) {
  Engine::InputDevice input;
  input.SetShakeStandIn(96);
  // Pressing far from the last pointer position and then holding still is no acceleration.
  input.PointerMove({0, 0});
  input.BeginFrame(1.0f / 60);
  input.PointerDown(0, {1000, 700});
  for (int frame = 0; frame < 3; ++frame) {
    input.BeginFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(Engine::Magnitude(input.State().acceleration), 0) << frame;
  }
  input.SetAcceleration({0, -1, 0});
  input.PointerMove({0, 0});
  input.BeginFrame(1.0f / 60);
  input.PointerMove({1000, 0});
  input.BeginFrame(1.0f / 60);
  EXPECT_FLOAT_EQ(input.State().acceleration.y, -1);
  EXPECT_FLOAT_EQ(input.State().acceleration.x, 0);
}

}  // namespace
