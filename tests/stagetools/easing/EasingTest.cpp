/*
 * Checks the easing curves, and the float, vector and color objects that step along them, against
 * values worked out by hand. One table of cases drives a parameterized suite that samples the
 * function from EasingFunctions::Get at five times. The overshoot test walks the same table, so a
 * new row is covered by both. The remaining tests feed time steps to an easing object and read
 * back its value, its time and whether it has finished.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "stagetools/easing/EasingFunctions.h"
#include "stagetools/easing/Tweens.h"

using namespace StageTools::Easing;

namespace {

constexpr double Pi = 3.14159265358979323846;

// The expected values are doubles while the curves work in float. The near checks absorb the
// rounding, but atEnd is compared exactly and so has to be a number that float can hold, such as
// 5.0.
struct CurveCase {
  const char* name;
  EasingType type;
  double atStart;
  double atMiddle;
  double atEnd;
  double atQuarter;        // t = d / 4
  double atThreeQuarters;  // t = 3d / 4
};

// Worked by hand for b = 1, c = 4, d = 2 (t = 0, 1, 2; quarters at t = 0.5 and 1.5). Elastic
// curves: p = 0.3 d = 0.6 (0.45 d = 0.9 for InOutElastic), s = p / 4, so each sine argument is a
// multiple of pi / 6 (pi / 18).
const CurveCase curveCases[] = {
    {"Linear", EasingType::Linear, 1.0, 3.0, 5.0, 2.0, 4.0},
    // 1 + 4 u^3 with u = 1/4, 3/4
    {"InCubic", EasingType::InCubic, 1.0, 1.0 + 4.0 / 8.0, 5.0, 1.0 + 4.0 / 64.0, 1.0 + 4.0 * 27.0 / 64.0},
    // 1 + 4 ((u - 1)^3 + 1)
    {"OutCubic", EasingType::OutCubic, 1.0, 1.0 + 4.0 * (1.0 - 1.0 / 8.0), 5.0, 1.0 + 4.0 * (1.0 - 27.0 / 64.0),
     1.0 + 4.0 * (1.0 - 1.0 / 64.0)},
    // halves: 1 + 2 w^3 with w = 1/2; 1 + 2 ((w - 2)^3 + 2) with w = 3/2
    {"InOutCubic", EasingType::InOutCubic, 1.0, 3.0, 5.0, 1.0 + 2.0 / 8.0, 1.0 + 2.0 * (2.0 - 1.0 / 8.0)},
    {"InQuad", EasingType::InQuad, 1.0, 1.0 + 4.0 / 4.0, 5.0, 1.0 + 4.0 / 16.0, 1.0 + 4.0 * 9.0 / 16.0},
    // 1 - 4 u (u - 2)
    {"OutQuad", EasingType::OutQuad, 1.0, 1.0 + 4.0 * 0.75, 5.0, 1.0 + 4.0 * 0.25 * 1.75, 1.0 + 4.0 * 0.75 * 1.25},
    // 1 + 2 w^2 with w = 1/2; 1 - 2 ((w - 1)(w - 3) - 1) with w = 3/2
    {"InOutQuad", EasingType::InOutQuad, 1.0, 3.0, 5.0, 1.0 + 2.0 / 4.0, 1.0 + 2.0 * 1.75},
    // 4 * sin(-pi/2) + 5; 4 * 2^-5 * sin(17pi/6) + 5; 4 * 2^-2.5 * sin(7pi/6) + 5; 4 * 2^-7.5 * sin(9pi/2) + 5
    {"OutElastic", EasingType::OutElastic, 1.0, 5.0 + 0.125 * 0.5, 5.0, 5.0 - 2.0 * std::pow(2.0, -2.5),
     5.0 + 4.0 * std::pow(2.0, -7.5)},
    // 1 - 4 * 2^-10 * sin(-43pi/6); 1 - 4 * 2^-5 * sin(-23pi/6); 1 - 4 * 2^-7.5 * sin(-11pi/2);
    // 1 - 4 * 2^-2.5 * sin(-13pi/6)
    {"InElastic", EasingType::InElastic, 1.0 - 4.0 / 1024.0 * 0.5, 1.0 - 0.125 * 0.5, 5.0,
     1.0 - 4.0 * std::pow(2.0, -7.5), 1.0 + 2.0 * std::pow(2.0, -2.5)},
    // 1 - 2 * 2^-10 * sin(-89pi/18); 2 * sin(-pi/2) + 4 + 1; 1 - 2 * 2^-5 * sin(-49pi/18);
    // 2 * 2^-5 * sin(31pi/18) + 5
    {"InOutElastic", EasingType::InOutElastic, 1.0 + 2.0 / 1024.0 * std::sin(Pi / 18.0), 3.0, 5.0,
     1.0 + std::sin(5.0 * Pi / 18.0) / 16.0, 5.0 - std::sin(5.0 * Pi / 18.0) / 16.0},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CurveCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CurveCase& curve, std::ostream* out) { *out << curve.name; }

// The result becomes part of the test's name, so each name in the table must be unique and made of
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<CurveCase>& info) { return info.param.name; }

class EasingCurve : public testing::TestWithParam<CurveCase> {};

}  // namespace

TEST_P(EasingCurve, GivesTheWorkedValuesAtStartMiddleAndEnd) {
  const CurveCase& curve = GetParam();
  const EasingFunction f = EasingFunctions::Get(curve.type);
  EXPECT_NEAR(f(0.0f, 1.0f, 4.0f, 2.0f), curve.atStart, 1e-6);
  EXPECT_NEAR(f(1.0f, 1.0f, 4.0f, 2.0f), curve.atMiddle, 1e-6);
  // The end is compared without a tolerance: at t = d a curve must land on b + c = 1 + 4 = 5
  // exactly, even the elastic ones.
  EXPECT_EQ(f(2.0f, 1.0f, 4.0f, 2.0f), curve.atEnd);
}

TEST_P(EasingCurve, GivesTheWorkedValuesAtTheQuarters) {
  const CurveCase& curve = GetParam();
  const EasingFunction f = EasingFunctions::Get(curve.type);
  // With d = 2, t = 0.5 is a quarter of the way. InQuad, for example, gives 1 + 4 / 16 = 1.25.
  EXPECT_NEAR(f(0.5f, 1.0f, 4.0f, 2.0f), curve.atQuarter, 1e-5);
  EXPECT_NEAR(f(1.5f, 1.0f, 4.0f, 2.0f), curve.atThreeQuarters, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(EveryType, EasingCurve, testing::ValuesIn(curveCases), CaseName);

TEST(EasingFunctions, HalfwayValuesAreExactInFloat) {
  const float b = 0.3f, c = 1.7f, d = 0.9f;
  // Float cannot hold these inputs exactly, but (d / 2) / d is still exactly 0.5. OutQuad then has
  // the factor -0.5 * (0.5 - 2) = 0.75, so any extra rounding inside the curve would show as a
  // difference.
  EXPECT_EQ(EasingFunctions::Get(EasingType::OutQuad)(d / 2, b, c, d), b + 0.75f * c);
  EXPECT_EQ(EasingFunctions::Get(EasingType::InOutCubic)(d / 2, b, c, d), b + 0.5f * c);
}

TEST(EasingFunctions, UnknownTypesGiveLinear) {
  const EasingFunction linear = EasingFunctions::Get(EasingType::Linear);
  // EasingFunction values are compared directly, so this checks that the very same function comes
  // back, not just one with similar results.
  EXPECT_EQ(EasingFunctions::Get(static_cast<EasingType>(42)), linear);
  EXPECT_EQ(EasingFunctions::Get(static_cast<EasingType>(-1)), linear);
  EXPECT_EQ(EasingFunctions::Get(static_cast<EasingType>(10)), linear);
  EXPECT_NE(EasingFunctions::Get(EasingType::InOutElastic), linear);
}

TEST(FloatEasing, StepsToTheEndAndThenStops) {
  FloatEasing easing(0.0f, 10.0f, 1.0f, EasingType::Linear);
  // Steps of 0.25 add up without rounding in binary, so the fourth reaches exactly 1.0 and the
  // values can be compared exactly.
  const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
  for (float value : expected) {
    EXPECT_FALSE(easing.Finished());
    // The step that reaches the end still returns true; only an update made after it returns false
    // and leaves value and time alone.
    EXPECT_TRUE(easing.Update(0.25f));
    EXPECT_EQ(easing.Value(), value);
  }
  EXPECT_TRUE(easing.Finished());
  EXPECT_FALSE(easing.Update(0.25f));
  EXPECT_EQ(easing.Value(), 10.0f);
  EXPECT_EQ(easing.Time(), 1.0f);
}

TEST(FloatEasing, OvershootClampsToTheDurationForEveryType) {
  for (const CurveCase& curve : curveCases) {
    SCOPED_TRACE(curve.name);
    // A start of 1 and an end of 5 correspond to b = 1 and c = 4 in the table.
    FloatEasing easing(1.0f, 5.0f, 2.0f, curve.type);
    EXPECT_TRUE(easing.Update(0.5f));
    // The time would become 0.5 + 7 = 7.5. It has to be cut to 2 before the curve is evaluated, or
    // the value would run past the end.
    EXPECT_TRUE(easing.Update(7.0f));
    EXPECT_TRUE(easing.Finished());
    EXPECT_EQ(easing.Time(), 2.0f);
    EXPECT_EQ(easing.Value(), 5.0f);
  }
}

TEST(FloatEasing, ValueIsTheStartUntilTheFirstUpdate) {
  FloatEasing easing(1.0f, 5.0f, 2.0f, EasingType::InElastic);
  // Before any update the value is the start itself and not the curve at t = 0, which for
  // InElastic is about 0.998.
  EXPECT_EQ(easing.Value(), 1.0f);
  EXPECT_EQ(easing.Time(), 0.0f);
  // A zero step evaluates the curve at t = 0, which for this curve is not the start value.
  EXPECT_TRUE(easing.Update(0.0f));
  EXPECT_NEAR(easing.Value(), 1.0 - 4.0 / 1024.0 * 0.5, 1e-6);
  EXPECT_FALSE(easing.Finished());
}

TEST(VectorAndColorEasing, EveryComponentFollowsTheCurve) {
  Vector2Easing vector2({0.0f, 8.0f}, {4.0f, 0.0f}, 2.0f, EasingType::OutQuad);
  Vector3Easing vector3({1.0f, -2.0f, 5.0f}, {5.0f, 2.0f, 5.0f}, 2.0f, EasingType::InQuad);
  ColorEasing color({0.0f, 1.0f, 0.5f, 1.0f}, {1.0f, 0.0f, 0.5f, 0.0f}, 2.0f, EasingType::InOutCubic);
  EXPECT_EQ(vector2.Value(), Engine::Vector2(0.0f, 8.0f));
  EXPECT_EQ(color.Value(), Engine::Color(0.0f, 1.0f, 0.5f, 1.0f));

  EXPECT_TRUE(vector2.Update(1.0f));
  EXPECT_TRUE(vector3.Update(1.0f));
  EXPECT_TRUE(color.Update(1.0f));
  // OutQuad is at 0.75 halfway: x = 0 + 0.75 * 4 = 3 and y = 8 - 0.75 * 8 = 2, so a falling
  // component follows the same curve as a rising one.
  EXPECT_EQ(vector2.Value(), Engine::Vector2(3.0f, 2.0f));
  // InQuad is at 0.25 halfway: 1 + 0.25 * 4 = 2 and -2 + 0.25 * 4 = -1. The third component has
  // equal ends and must not move.
  EXPECT_EQ(vector3.Value(), Engine::Vector3(2.0f, -1.0f, 5.0f));
  EXPECT_EQ(color.Value(), Engine::Color(0.5f, 0.5f, 0.5f, 0.5f));

  EXPECT_TRUE(vector2.Update(1.0f));
  EXPECT_TRUE(vector3.Update(1.0f));
  EXPECT_TRUE(color.Update(1.0f));
  EXPECT_EQ(vector2.Value(), Engine::Vector2(4.0f, 0.0f));
  EXPECT_EQ(vector3.Value(), Engine::Vector3(5.0f, 2.0f, 5.0f));
  EXPECT_EQ(color.Value(), Engine::Color(1.0f, 0.0f, 0.5f, 0.0f));
  EXPECT_TRUE(vector2.Finished() && vector3.Finished() && color.Finished());
  EXPECT_FALSE(color.Update(1.0f));
}
