/*
 * Pins down scalar helpers with worked values: rounding, wrapping, angle differences,
 * interpolation, stepping and comparison. The tests share no state. EXPECT_FLOAT_EQ allows 4 ULPs
 * of rounding, so the EXPECT_EQ lines are the stricter ones.
 */
#include <gtest/gtest.h>

#include "platform/math/MathUtils.h"

using namespace Engine;

TEST(MathUtils, RoundHalfToEven) {
  struct Case {
    float value;
    float rounded;
  };
  // Halves go to the even neighbour. 0.49999997 is the float just below a half; adding 0.5 and
  // flooring in float would take it to 1.
  for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {0.49999997f, 0},
                 {2.5000002f, 3}, {-2.7f, -3}, {1e9f, 1e9f}}) {
    EXPECT_EQ(Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  EXPECT_EQ(CeilToInt(-0.5f), 0);
}

TEST(MathUtils, RepeatWrapsIntoRangeWhileRemainderKeepsTheSign) {
  // The remainder of -30 is negative, so one length is added: -30 + 360 = 330.
  EXPECT_FLOAT_EQ(Repeat(-30.0f, 360.0f), 330.0f);
  EXPECT_FLOAT_EQ(Repeat(-390.0f, 360.0f), 330.0f);
  EXPECT_FLOAT_EQ(Repeat(725.0f, 360.0f), 5.0f);
  EXPECT_EQ(Repeat(360.0f, 360.0f), 0.0f);
  EXPECT_EQ(Repeat(-360.0f, 360.0f), 0.0f);
  // EXPECT_EQ treats -0 and 0 as equal, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(Repeat(-360.0f, 360.0f)));
  // A remainder too small to add to the length without rounding up to it wraps to 0.
  EXPECT_EQ(Repeat(-1e-6f, 360.0f), 0.0f);
  EXPECT_FLOAT_EQ(Repeat(-2.5f, 1.0f), 0.5f);

  EXPECT_FLOAT_EQ(TruncatedRemainder(-30.0f, 360.0f), -30.0f);
  EXPECT_FLOAT_EQ(TruncatedRemainder(-390.0f, 360.0f), -30.0f);
  EXPECT_FLOAT_EQ(TruncatedRemainder(390.0f, -360.0f), 30.0f);
  EXPECT_FLOAT_EQ(TruncatedRemainder(-7.5f, 2.0f), -1.5f);
}

TEST(MathUtils, AnglesTakeTheShortestTurn) {
  EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
  // Half a turn is ambiguous; either way round it comes back as +180.
  EXPECT_FLOAT_EQ(DeltaAngle(0.0f, -180.0f), 180.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(-720.0f, 45.0f), 45.0f);
  // The turn is +20, so half way is 350 + 10 = 360: the result runs on from the start angle and is
  // not wrapped.
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 3.0f), 370.0f);
}

TEST(MathUtils, InterpolationClampsItsFactor) {
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
  // Reversed ends work too: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_FLOAT_EQ(InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // Equal ends would divide by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Clamp01(-0.1f), 0.0f);
  EXPECT_EQ(Clamp(7, 0, 5), 5);
}

TEST(MathUtils, MoveTowardsStopsAtTheTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
  EXPECT_FLOAT_EQ(MoveTowards(1.0f, -2.0f, 0.25f), 0.75f);
  EXPECT_FLOAT_EQ(MoveTowards(1.0f, 1.1f, 0.25f), 1.1f);
  // A negative step moves away from the target.
  EXPECT_FLOAT_EQ(MoveTowards(1.0f, 2.0f, -0.5f), 0.5f);
}

TEST(MathUtils, SignAndApproximately) {
  EXPECT_EQ(Sign(-3.0f), -1.0f);
  EXPECT_EQ(Sign(0.0f), 0.0f);
  EXPECT_EQ(Sign(2.0f), 1.0f);
  EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
  // The tolerance grows with the values: 0.5 passes near a million, while 0.00001 fails near 1.
  EXPECT_TRUE(Approximately(1000000.0f, 1000000.5f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  EXPECT_FALSE(Approximately(0.0f, 1e-5f));
}
