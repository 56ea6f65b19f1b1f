#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::AnglesNear;
using Engine::Testing::VectorNear;

namespace {

constexpr float Tolerance = 1e-4f;
const Vector3 Forward3(0, 0, 1);

}  // namespace

TEST(Rotation, AxesAndAngleSenses) {
  // Positive pitch looks down, positive yaw turns forward to the right, positive roll turns
  // right to up.
  EXPECT_TRUE(VectorNear(Euler(30, 0, 0) * Forward3, Vector3(0, -0.5f, 0.8660254f), Tolerance));
  EXPECT_TRUE(VectorNear(Euler(0, 90, 0) * Forward3, Vector3(1, 0, 0), Tolerance));
  EXPECT_TRUE(VectorNear(Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0), Tolerance));
  // Pitch is applied before yaw, about fixed axes.
  EXPECT_TRUE(VectorNear(Euler(30, 45, 0) * Forward3, Vector3(0.6123724f, -0.5f, 0.6123724f), Tolerance));
  // Roll before pitch: roll 90 turns right into up, pitch 90 then turns up into forward.
  EXPECT_TRUE(VectorNear(Euler(90, 0, 90) * Vector3(1, 0, 0), Vector3(0, 0, 1), Tolerance));

  Quaternion q = Euler(0, 90, 0);
  EXPECT_TRUE(VectorNear(Forward(q), Vector3(1, 0, 0), Tolerance));
  EXPECT_TRUE(VectorNear(Right(q), Vector3(0, 0, -1), Tolerance));
  EXPECT_TRUE(VectorNear(Up(q), Vector3(0, 1, 0), Tolerance));
  EXPECT_TRUE(VectorNear(AngleAxis(90, Vector3(0, 5, 0)) * Forward3, Vector3(1, 0, 0), Tolerance));
  EXPECT_EQ(AngleAxis(90, Vector3(0)), IdentityRotation());
}

TEST(Rotation, EulerAnglesReadBackTheComposedTripleNormalised) {
  struct Case {
    Vector3 composed, read;
  };
  for (Case c : {Case{{0, 0, 0}, {0, 0, 0}},
                 {{0, -30, 0}, {0, 330, 0}},
                 {{30, 45, 0}, {30, 45, 0}},
                 {{10, 20, 30}, {10, 20, 30}},
                 {{-45, -120, 200}, {315, 240, 200}},
                 {{80, 300, -170}, {80, 300, 190}},
                 {{-89, 10, 10}, {271, 10, 10}},
                 {{45, 0, 90}, {45, 0, 90}},
                 {{0, 735, -360}, {0, 15, 0}}}) {
    Vector3 read = EulerAngles(Euler(c.composed));
    EXPECT_TRUE(AnglesNear(read, c.read, 1e-3f)) << "composed " << ::testing::PrintToString(c.composed);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(read[i], 0.0f);
      EXPECT_LT(read[i], 360.0f);
    }
  }
}

TEST(Rotation, EulerAnglesAreAFixedPointOfCompositionAwayFromGimbalLock) {
  for (int x = -85; x <= 85; x += 17)
    for (int y = -360; y <= 360; y += 40)
      for (int z = -360; z <= 360; z += 50) {
        Vector3 composed(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        ASSERT_TRUE(AnglesNear(EulerAngles(Euler(composed)), composed, 2e-3f)) << ::testing::PrintToString(composed);
      }
}

TEST(Rotation, EulerAnglesChooseThePitchFromTheArcsine) {
  // Pitch 120 is the same rotation as (60, 180, 180); the pitch must come back in [0, 90] or [270, 360).
  EXPECT_TRUE(AnglesNear(EulerAngles(Euler(120, 0, 0)), Vector3(60, 180, 180), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(Euler(200, 10, 0)), Vector3(340, 190, 180), 1e-3f));
}

TEST(Rotation, GimbalLockPutsTheWholeTurnIntoYaw) {
  // Looking straight down yaw and roll turn about the same axis: yaw - roll is what counts.
  Vector3 down = EulerAngles(Euler(90, 30, 20));
  EXPECT_TRUE(AnglesNear(down, Vector3(90, 10, 0), 1e-3f));
  EXPECT_LT(Angle(Euler(down), Euler(90, 30, 20)), 1e-2f);
  // Looking straight up they add.
  Vector3 up = EulerAngles(Euler(-90, 30, 20));
  EXPECT_TRUE(AnglesNear(up, Vector3(270, 50, 0), 1e-3f));
  EXPECT_LT(Angle(Euler(up), Euler(-90, 30, 20)), 1e-2f);
}

TEST(Rotation, LookRotationKeepsUpAsCloseAsPossible) {
  EXPECT_TRUE(AnglesNear(EulerAngles(LookRotation(Vector3(1, 0, 0))), Vector3(0, 90, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(LookRotation(Vector3(0, -1, 1))), Vector3(45, 0, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(LookRotation(Vector3(0, 0, -3))), Vector3(0, 180, 0), 1e-3f));

  Vector3 direction(3, 4, -2);
  Quaternion q = LookRotation(direction);
  EXPECT_TRUE(VectorNear(Forward(q), Normalize(direction), Tolerance));
  EXPECT_NEAR(Right(q).y, 0.0f, Tolerance);  // no roll
  EXPECT_GT(Up(q).y, 0.0f);

  // Another up: forward +Z with up +X is a roll of -90.
  EXPECT_TRUE(AnglesNear(EulerAngles(LookRotation(Forward3, Vector3(1, 0, 0))), Vector3(0, 0, 270), 1e-3f));
}

TEST(Rotation, LookRotationSpecialDirections) {
  EXPECT_EQ(LookRotation(Vector3(0)), IdentityRotation());
  // Parallel to up: the smallest turn from +Z, so no yaw and no roll.
  EXPECT_TRUE(AnglesNear(EulerAngles(LookRotation(Vector3(0, -5, 0))), Vector3(90, 0, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(LookRotation(Vector3(0, 2, 0))), Vector3(270, 0, 0), 1e-3f));
  EXPECT_TRUE(VectorNear(Forward(LookRotation(Vector3(1, 0, 0), Vector3(-2, 0, 0))), Vector3(1, 0, 0), Tolerance));
}

TEST(Rotation, FromToRotation) {
  EXPECT_TRUE(AnglesNear(EulerAngles(FromToRotation(Forward3, Vector3(2, 0, 0))), Vector3(0, 90, 0), 1e-3f));
  Vector3 from(1, 2, 3), to(-2, 0.5f, 1);
  Quaternion q = FromToRotation(from, to);
  EXPECT_TRUE(VectorNear(q * Normalize(from), Normalize(to), Tolerance));
  EXPECT_NEAR(Angle(IdentityRotation(), q), Angle(from, to), 1e-3f);
  // Opposite directions turn about world up, or about +X when vertical.
  EXPECT_TRUE(AnglesNear(EulerAngles(FromToRotation(Forward3, -Forward3)), Vector3(0, 180, 0), 1e-3f));
  Quaternion flip = FromToRotation(Vector3(0, 1, 0), Vector3(0, -1, 0));
  EXPECT_TRUE(VectorNear(flip * Vector3(0, 1, 0), Vector3(0, -1, 0), Tolerance));
  EXPECT_TRUE(VectorNear(flip * Vector3(1, 0, 0), Vector3(1, 0, 0), Tolerance));
  EXPECT_EQ(FromToRotation(Vector3(0), Forward3), IdentityRotation());
}

TEST(Rotation, AngleAndInverse) {
  EXPECT_NEAR(Angle(Euler(0, 30, 0), Euler(0, 100, 0)), 70.0f, 1e-3f);
  EXPECT_NEAR(Angle(Euler(10, 20, 30), Euler(10, 20, 30)), 0.0f, 1e-3f);
  Quaternion q = Euler(10, 20, 30);
  EXPECT_NEAR(Angle(q, -q), 0.0f, 1e-3f);  // the same rotation
  EXPECT_NEAR(Angle(IdentityRotation(), Euler(0, 270, 0)), 90.0f, 1e-3f);
  EXPECT_TRUE(VectorNear(Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), Tolerance));
}

TEST(Rotation, SlerpFollowsTheShortestArcWithClampedFactor) {
  Quaternion a = IdentityRotation(), b = Euler(0, 90, 0);
  EXPECT_TRUE(AnglesNear(EulerAngles(Slerp(a, b, 0.5f)), Vector3(0, 45, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(Slerp(a, b, 0.25f)), Vector3(0, 22.5f, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(Slerp(a, b, 2.0f)), Vector3(0, 90, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(Slerp(a, b, -1.0f)), Vector3(0, 0, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(SlerpUnclamped(a, b, 2.0f)), Vector3(0, 180, 0), 1e-3f));
  // 10 -> 350 passes through 0, not 180, whichever sign the quaternions carry.
  EXPECT_TRUE(AnglesNear(EulerAngles(Slerp(Euler(0, 10, 0), Euler(0, 350, 0), 0.5f)), Vector3(0, 0, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(EulerAngles(Slerp(Euler(0, 10, 0), -Euler(0, 350, 0), 0.5f)), Vector3(0, 0, 0), 1e-3f));
  // Pitch and yaw together: the midpoint is half the angle from both ends.
  Quaternion c = Euler(40, 0, 0), d = Euler(0, 80, 0);
  Quaternion middle = Slerp(c, d, 0.5f);
  EXPECT_NEAR(Angle(c, middle), Angle(c, d) / 2, 1e-3f);
  EXPECT_NEAR(Angle(middle, d), Angle(c, d) / 2, 1e-3f);
  EXPECT_NEAR(glm::length(middle), 1.0f, 1e-6f);
}

TEST(Rotation, RotateTowardsStopsAtTheTarget) {
  Quaternion target = Euler(0, 90, 0);
  EXPECT_TRUE(AnglesNear(EulerAngles(RotateTowards(IdentityRotation(), target, 30)), Vector3(0, 30, 0), 1e-3f));
  EXPECT_EQ(RotateTowards(IdentityRotation(), target, 100), target);
}
