/*
 * Checks vector helpers: lengths, angles, projections, stepping and blending. Zero vectors must
 * give defined results and not NaN, and clamped blends are paired with unclamped ones that run
 * past the ends. Angles are in degrees, and the signed angle about up is tied to the yaw of Euler
 * so that the two keep the same sense.
 */
#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {
constexpr float Tolerance = 1e-4f;
}

TEST(VectorMath, LengthsAndNormalisation) {
  Vector3 v(3, 0, -4);
  EXPECT_FLOAT_EQ(Magnitude(v), 5.0f);
  EXPECT_FLOAT_EQ(SqrMagnitude(v), 25.0f);
  EXPECT_FLOAT_EQ(Distance(Vector3(1, 1, 1), Vector3(4, 1, -3)), 5.0f);
  EXPECT_FLOAT_EQ(Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
  EXPECT_TRUE(VectorNear(Normalize(v), Vector3(0.6f, 0, -0.8f), Tolerance));
  EXPECT_EQ(Normalize(Vector3(0)), Vector3(0));
  // A length this small counts as zero, so the result is not (1, 0, 0).
  EXPECT_EQ(Normalize(Vector3(1e-7f, 0, 0)), Vector3(0));
  // Length 5 shrinks to 2.5, which halves each component; the limit of 7 below changes nothing.
  EXPECT_TRUE(VectorNear(ClampMagnitude(v, 2.5f), Vector3(1.5f, 0, -2), Tolerance));
  EXPECT_EQ(ClampMagnitude(v, 7.0f), v);
}

TEST(VectorMath, AnglesFollowTheRotationSense) {
  EXPECT_FLOAT_EQ(Angle(Vector3(1, 0, 0), Vector3(1, 1, 0)), 45.0f);
  EXPECT_FLOAT_EQ(Angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 180.0f);
  EXPECT_EQ(Angle(Vector3(0), Vector3(1, 0, 0)), 0.0f);
  // SignedAngle about up agrees with the yaw of Euler.
  for (float yaw : {30.0f, 135.0f, -60.0f, -170.0f}) {
    // The yaws stay between -180 and 180, where the signed angle can return them unchanged.
    Vector3 turned = Euler(0, yaw, 0) * Vector3(0, 0, 1);
    EXPECT_NEAR(SignedAngle(Vector3(0, 0, 1), turned, Vector3(0, 1, 0)), yaw, 1e-3f) << yaw;
  }
  // In 2D, counter-clockwise is positive: from +X to +Y is 90.
  EXPECT_FLOAT_EQ(SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f);
  EXPECT_FLOAT_EQ(SignedAngle(Vector2(1, 0), Vector2(1, -1)), -45.0f);
}

TEST(VectorMath, Projections) {
  Vector3 v(2, 3, 4);
  // The length of the axis does not matter. Project and ProjectOnPlane split v into two parts that
  // add up to it again.
  EXPECT_TRUE(VectorNear(Project(v, Vector3(0, 5, 0)), Vector3(0, 3, 0), Tolerance));
  EXPECT_TRUE(VectorNear(ProjectOnPlane(v, Vector3(0, 5, 0)), Vector3(2, 0, 4), Tolerance));
  EXPECT_EQ(Project(v, Vector3(0)), Vector3(0));
  EXPECT_EQ(Scale(v, Vector3(2, 0, -1)), Vector3(4, 0, -4));
  EXPECT_EQ(Min(v, Vector3(5, 1, 4)), Vector3(2, 1, 4));
  EXPECT_EQ(Max(v, Vector3(5, 1, 4)), Vector3(5, 3, 4));
}

TEST(VectorMath, LerpAndMoveTowardsStopAtTheTarget) {
  Vector3 a(0, 0, 0), b(4, 0, 3);
  EXPECT_TRUE(VectorNear(Lerp(a, b, 0.5f), Vector3(2, 0, 1.5f), Tolerance));
  EXPECT_EQ(Lerp(a, b, 1.5f), b);
  EXPECT_TRUE(VectorNear(LerpUnclamped(a, b, 1.5f), Vector3(6, 0, 4.5f), Tolerance));
  // The gap is 5 long, so a step of 1 covers a fifth of it.
  EXPECT_TRUE(VectorNear(MoveTowards(a, b, 1.0f), Vector3(0.8f, 0, 0.6f), Tolerance));
  EXPECT_EQ(MoveTowards(a, b, 6.0f), b);
  // With no gap there is no direction to step in, and the target must still come back.
  EXPECT_EQ(MoveTowards(b, b, 1.0f), b);
}

TEST(VectorMath, SlerpTurnsUniformlyWhileTheLengthChangesLinearly) {
  Vector3 a(2, 0, 0), b(0, 4, 0);
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    Vector3 s = Slerp(a, b, t);
    EXPECT_NEAR(Magnitude(s), 2.0f + 2.0f * t, Tolerance) << t;
    EXPECT_NEAR(Angle(a, s), 90.0f * t, 1e-3f) << t;
    EXPECT_NEAR(s.z, 0.0f, Tolerance) << t;
  }
  // Half way the length is 3 and the angle 45 degrees: 3 * cos 45 = 2.1213.
  EXPECT_TRUE(VectorNear(Slerp(a, b, 0.5f), Vector3(2.1213203f, 2.1213203f, 0), Tolerance));
  EXPECT_TRUE(VectorNear(Slerp(a, b, 1.5f), b, Tolerance));
  // A factor of 2 doubles the turn to 180 degrees and takes the length to 2 + 2 * 2 = 6.
  EXPECT_TRUE(VectorNear(SlerpUnclamped(a, b, 2.0f), Vector3(-6, 0, 0), Tolerance));
}

TEST(VectorMath, SlerpSpecialCases) {
  // Opposite horizontal directions arc about world up; vertical ones about +X.
  EXPECT_TRUE(VectorNear(Slerp(Vector3(1, 0, 0), Vector3(-3, 0, 0), 0.5f), Vector3(0, 0, -2), Tolerance));
  // A quarter turn about +X takes +Y to +Z.
  EXPECT_TRUE(VectorNear(Slerp(Vector3(0, 1, 0), Vector3(0, -1, 0), 0.5f), Vector3(0, 0, 1), Tolerance));
  // A zero end: the direction is the other end's, the length changes linearly.
  EXPECT_TRUE(VectorNear(Slerp(Vector3(0), Vector3(0, 0, 4), 0.25f), Vector3(0, 0, 1), Tolerance));
  EXPECT_TRUE(VectorNear(Slerp(Vector3(0, 6, 0), Vector3(0), 0.5f), Vector3(0, 3, 0), Tolerance));
  // Parallel ends leave no arc to turn through, so just the length moves.
  EXPECT_TRUE(VectorNear(Slerp(Vector3(0, 0, 2), Vector3(0, 0, 6), 0.5f), Vector3(0, 0, 4), Tolerance));
}
