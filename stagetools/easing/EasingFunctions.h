#pragma once
// Easing curves f(t, b, c, d): t elapsed time, b start value, c change (end - start),
// d duration. All arithmetic is 32-bit float.
#include <cstdint>

namespace StageTools::Easing {

enum class EasingType : std::int32_t {
  Linear = 0,
  InCubic = 1,
  OutCubic = 2,
  InOutCubic = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  OutElastic = 7,
  InElastic = 8,
  InOutElastic = 9,
};

using EasingFunction = float (*)(float t, float b, float c, float d);

class EasingFunctions {
 public:
  // The curve of easingType; values outside the enumeration give Linear.
  static EasingFunction Get(EasingType easingType);
};

}  // namespace StageTools::Easing
