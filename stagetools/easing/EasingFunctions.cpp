/*
 * Computes the easing curves and hands them out by enum value through a table of function
 * pointers. Each curve first turns t into a fraction u of the duration, or of half of it for the
 * in-out curves, then scales a shape by c and adds b. All of them divide by d, so d must not be
 * zero.
 */
#include "stagetools/easing/EasingFunctions.h"

#include <cmath>
#include <iterator>

namespace StageTools::Easing {

namespace {

constexpr float TwoPi = 6.2831855f;

float Linear(float t, float b, float c, float d) { return (t * c) / d + b; }

float InCubic(float t, float b, float c, float d) {
  const float u = t / d;
  return c * u * u * u + b;
}

float OutCubic(float t, float b, float c, float d) {
  // u runs from -1 to 0, so u cubed plus 1 runs from 0 to 1. With b = 0, c = 10, d = 2 and t = 1,
  // u is -0.5 and the result 8.75.
  const float u = t / d - 1.0f;
  return c * (u * u * u + 1.0f) + b;
}

float InOutCubic(float t, float b, float c, float d) {
  // u runs from 0 to 2, and both halves give b + c/2 at u = 1, so the curve has no jump there.
  float u = t / (d * 0.5f);
  if (u < 1.0f) return (c * 0.5f) * u * u * u + b;
  u -= 2.0f;
  return (c * 0.5f) * (u * u * u + 2.0f) + b;
}

float InQuad(float t, float b, float c, float d) {
  const float u = t / d;
  return c * u * u + b;
}

float OutQuad(float t, float b, float c, float d) {
  const float u = t / d;
  return b - c * u * (u - 2.0f);
}

float InOutQuad(float t, float b, float c, float d) {
  float u = t / (d * 0.5f);
  if (u < 1.0f) return (c * 0.5f) * u * u + b;
  u -= 1.0f;
  return (c * -0.5f) * (u * (u - 2.0f) - 1.0f) + b;
}

float OutElastic(float t, float b, float c, float d) {
  const float u = t / d;
  // The decaying wave has not quite reached zero at the end, so the exact end value is returned
  // directly.
  if (u == 1.0f) return b + c;
  const float p = 0.3f * d;
  // A quarter of the period p: at t = 0 the sine is then -1, which cancels + c and makes the curve
  // start at b.
  const float s = p * 0.25f;
  return c * std::exp2(-10.0f * u) * std::sin((u * d - s) * TwoPi / p) + c + b;
}

float InElastic(float t, float b, float c, float d) {
  const float u = t / d;
  if (u == 1.0f) return b + c;
  const float p = 0.3f * d;
  const float s = p * 0.25f;
  // v runs from -1 to 0, so the wave's factor grows from 1/1024 to 1.
  const float v = u - 1.0f;
  return b - c * std::exp2(10.0f * v) * std::sin((v * d - s) * TwoPi / p);
}

float InOutElastic(float t, float b, float c, float d) {
  const float u = t / (d * 0.5f);
  if (u == 2.0f) return b + c;
  const float p = 0.45f * d;
  const float s = p * 0.25f;
  // v is 0 at half time, where the sine is -1 and both formulas below give b + c/2.
  const float v = u - 1.0f;
  const float wave = std::sin((v * d - s) * TwoPi / p);
  if (u < 1.0f) return b - 0.5f * c * std::exp2(10.0f * v) * wave;
  return 0.5f * c * std::exp2(-10.0f * v) * wave + c + b;
}

// Indexed by the value of EasingType.
constexpr EasingFunction Curves[] = {Linear,  InCubic,  OutCubic,   InOutCubic,   InQuad,
                                     OutQuad, InOutQuad, OutElastic, InElastic, InOutElastic};

}  // namespace

EasingFunction EasingFunctions::Get(EasingType easingType) {
  const auto index = static_cast<std::int32_t>(easingType);
  // Keeps the lookup inside the table. A new enumerator needs its curve at the same position in
  // Curves.
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(Curves))) return Linear;
  return Curves[index];
}

}  // namespace StageTools::Easing
