/*
 * Checks that random integers, floats and points keep within their bounds over 2000 draws, and
 * that the same seed gives the same number again.
 */
#include <gtest/gtest.h>

#include "platform/engine/Random.h"

using namespace Engine;

TEST(Random, RangesStayInsideTheirBoundsAndRepeatWithASeed) {
  Random::InitState(7);
  bool sawLast = false;
  for (int i = 0; i < 2000; ++i) {
    const int n = Random::Range(0, 6);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 6);
    // The upper bound is exclusive for integers, so 5 must turn up.
    sawLast = sawLast || n == 5;
    const float f = Random::Range(0.005f, 0.02f);
    ASSERT_GE(f, 0.005f);
    ASSERT_LE(f, 0.02f);
    const Vector3 p = Random::InsideUnitSphere();
    ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
  }
  EXPECT_TRUE(sawLast);
  EXPECT_EQ(Random::Range(3, 3), 3);
  Random::InitState(42);
  const int first = Random::Range(0, 1000000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}
