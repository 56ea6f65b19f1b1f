#pragma once
// Uniform random numbers from one seedable generator.
#include <cstdint>

#include "platform/math/Types.h"

namespace Engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // Float in [min, max].
  static float Range(float min, float max);
  static float Value();  // [0, 1]
  static Vector3 InsideUnitSphere();
};

}  // namespace Engine
