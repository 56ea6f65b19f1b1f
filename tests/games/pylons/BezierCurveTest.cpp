// The cubic curve, its arc-length table and the lookups by length.
#include <gtest/gtest.h>

#include <cmath>

#include "games/pylons/BezierCurve.h"
#include "support/MathExpect.h"

using Engine::Vector3;
using Engine::Testing::VectorNear;
using Game::Pylons::BezierCurve;

namespace {

// A straight curve along x whose parameter runs at a constant speed: Point(t) = (10 t, 0, 0).
BezierCurve Straight() { return BezierCurve({0, 0, 0}, {10, 0, 0}, {10.0f / 3, 0, 0}, {20.0f / 3, 0, 0}); }

// A wire's shape over 100 m with slack 0.9.
BezierCurve Sagging() { return BezierCurve({0, 0, 0}, {100, 0, 0}, {25, -45, 0}, {75, -45, 0}); }

// The arc length by Simpson's rule over |B'(t)| in double precision.
double ReferenceLength(const BezierCurve& curve) {
  const int n = 20000;
  const double h = 1.0 / n;
  double sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double weight = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    const Vector3 d = curve.Tangent(static_cast<float>(i * h));
    sum += weight * std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
  }
  return sum * h / 3;
}

TEST(BezierCurveTest, EmptyCurveAndPowerForm) {
  const BezierCurve empty;
  EXPECT_EQ(empty.Length(), 0.0f);
  for (const auto& segment : empty.Table()) {
    EXPECT_EQ(segment.length, 0.0f);
    EXPECT_EQ(segment.time, 0.0f);
  }
  const BezierCurve curve({1, 2, 3}, {10, -4, 6}, {4, 8, 0}, {7, 1, 9});
  // Bernstein form at t = 0.3 and the derivative at the ends
  const float t = 0.3f, u = 0.7f;
  const Vector3 expected = u * u * u * Vector3(1, 2, 3) + 3 * u * u * t * Vector3(4, 8, 0) +
                           3 * u * t * t * Vector3(7, 1, 9) + t * t * t * Vector3(10, -4, 6);
  EXPECT_TRUE(VectorNear(curve.Point(t), expected, 1e-4f));
  EXPECT_TRUE(VectorNear(curve.Point(0), {1, 2, 3}, 1e-6f));
  EXPECT_TRUE(VectorNear(curve.Tangent(0), 3.0f * Vector3(3, 6, -3), 1e-4f));
  EXPECT_TRUE(VectorNear(curve.Tangent(1), 3.0f * Vector3(3, -5, -3), 1e-4f));
}

TEST(BezierCurveTest, TableSumsHundredStepsInSinglePrecision) {
  const BezierCurve curve = Straight();
  const auto& table = curve.Table();
  EXPECT_FLOAT_EQ(table[0].time, 0.01f);
  EXPECT_NEAR(table[0].length, 0.1f, 1e-5f);
  EXPECT_NEAR(table[49].length, 5.0f, 1e-4f);
  // 100 float additions of 0.01 fall short of 1
  EXPECT_LT(table[99].time, 1.0f);
  EXPECT_NEAR(table[99].time, 0.9999993f, 1e-7f);
  EXPECT_EQ(table[99].length, curve.Length());
  EXPECT_NEAR(curve.Length(), 9.999993f, 1e-4f);
  for (int i = 1; i < BezierCurve::Segments; ++i) EXPECT_GT(table[i].length, table[i - 1].length);
}

TEST(BezierCurveTest, MeasuredLengthAgreesWithTheIntegral) {
  for (const BezierCurve& curve : {Sagging(), BezierCurve({0, 0, 0}, {40, 10, 30}, {5, -20, 10}, {45, -5, 0})}) {
    const double reference = ReferenceLength(curve);
    // a polyline of 100 chords is a little shorter than the curve
    EXPECT_LE(curve.Length(), reference * (1 + 1e-6));
    EXPECT_NEAR(curve.Length(), reference, reference * 2e-4);
  }
  EXPECT_NEAR(ReferenceLength(Straight()), 10.0, 1e-6);
}

TEST(BezierCurveTest, TimeByLength) {
  const BezierCurve curve = Straight();
  EXPECT_EQ(curve.Time(0), 0.0f);
  EXPECT_NEAR(curve.Time(0.05f), 0.005f, 1e-5f);  // between (0, 0) and the first entry
  EXPECT_NEAR(curve.Time(2.55f), 0.255f, 1e-5f);
  const auto& entry = curve.Table()[41];
  EXPECT_FLOAT_EQ(curve.Time(entry.length), entry.time);  // the first entry at least that long
  EXPECT_EQ(curve.Time(curve.Length() + 0.01f), 0.0f);
  EXPECT_EQ(curve.Time(1000), 0.0f);
  EXPECT_TRUE(VectorNear(curve.PointByLength(7.25f), {7.25f, 0, 0}, 1e-4f));
  EXPECT_TRUE(VectorNear(curve.TangentByLength(3), {10, 0, 0}, 1e-4f));
  // on the sagging wire the middle of the length is the middle of the span
  const BezierCurve wire = Sagging();
  EXPECT_TRUE(VectorNear(wire.PointByLength(wire.Length() / 2), wire.Point(0.5f), 0.05f));
}

TEST(BezierCurveTest, ClosestPointAmongTheStartAndTheTable) {
  const BezierCurve curve = Straight();
  float time = -1, length = -1;
  EXPECT_TRUE(VectorNear(curve.ClosestPoint({3.33f, 5, 0}, time, length), {3.3f, 0, 0}, 1e-4f));
  EXPECT_NEAR(time, 0.33f, 1e-5f);
  EXPECT_NEAR(length, 3.3f, 1e-4f);
  EXPECT_TRUE(VectorNear(curve.ClosestPoint({-5, 1, 0}, time, length), {0, 0, 0}, 1e-6f));
  EXPECT_EQ(time, 0.0f);
  EXPECT_EQ(length, 0.0f);
  // beyond the end: the last table point, just short of the end
  EXPECT_TRUE(VectorNear(curve.ClosestPoint({20, 0, 0}, time, length), {10, 0, 0}, 1e-4f));
  EXPECT_EQ(time, curve.Table()[99].time);
}

TEST(BezierCurveTest, SettingAPointMeasuresAgain) {
  BezierCurve curve = Straight();
  curve.SetEnd({20, 0, 0});
  EXPECT_GT(curve.Length(), 11.0f);
  curve.SetStart({10, 0, 0});
  curve.SetStartTangent({10, 0, 0});
  curve.SetEndTangent({20, 0, 0});
  EXPECT_NEAR(curve.Length(), 10.0f, 1e-3f);
  EXPECT_EQ(curve.Table()[99].length, curve.Length());
}

}  // namespace
