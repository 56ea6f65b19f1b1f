#pragma once
// Scalar helpers in 32-bit floats. Free inline functions in namespace Engine; angles are in
// degrees. Interpolation factors of Lerp, InverseLerp and LerpAngle are clamped to [0, 1];
// the *Unclamped forms extrapolate.
#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// min is tested first, so a range with min > max gives min for values below it.
inline float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where value lies between a and b as a fraction clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// -1, 0 or +1.
inline float Sign(float value) {
  if (value > 0.0f) return 1.0f;
  if (value < 0.0f) return -1.0f;
  return 0.0f;
}

// Remainder of truncated division: the result has the dividend's sign (fmodf).
inline float TruncatedRemainder(float dividend, float divisor) { return std::fmod(dividend, divisor); }

// t wrapped into [0, length) for length > 0 (0 otherwise). Repeat(-30, 360) = 330.
inline float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  float result = std::fmod(t, length);  // exact, in (-length, length)
  if (result < 0.0f) result += length;
  if (result >= length) return 0.0f;    // a tiny negative remainder rounded up to length
  return result + 0.0f;                 // -0 becomes +0
}

// Shortest signed turn from current to target in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

// Interpolates angles along the shortest turn; the result is not wrapped into [0, 360).
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Moves current towards target by at most maxDelta without overshooting (a negative maxDelta
// moves away).
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Round to nearest, ties to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
inline float Round(float value) {
  float lower = std::floor(value);
  float fraction = value - lower;  // exact for floats
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}
// The value must fit into an int.
inline int RoundToInt(float value) { return static_cast<int>(Round(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

// Equal within a relative tolerance of 1e-6 (absolute 1e-6 for values below 1 in size).
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

}  // namespace Engine
