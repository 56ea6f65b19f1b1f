/*
 * Lets tests compare vectors and angles within a tolerance and prints the values when they differ.
 */
#pragma once
// Assertions and printers for vectors, quaternions and Euler triples.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/MathUtils.h"
#include "platform/math/Types.h"

// Failure messages show vectors and quaternions by their components.
namespace glm {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the glm types.
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* os) {
  *os << "(";
  for (length_t i = 0; i < N; ++i) *os << (i ? ", " : "") << v[i];
  *os << ")";
}
// Puts w first, so the order in a message differs from x, y, z, w.
inline void PrintTo(const quat& q, std::ostream* os) {
  *os << "quat(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
}
}  // namespace glm

namespace Engine::Testing {

template <glm::length_t N>
::testing::AssertionResult VectorNear(const glm::vec<N, float>& actual, const glm::vec<N, float>& expected,
                                      float tolerance) {
  for (glm::length_t i = 0; i < N; ++i) {
    // Written as a test for being near, so a NaN component, for which the comparison is false,
    // ends in failure.
    if (std::fabs(actual[i] - expected[i]) <= tolerance) continue;
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
  }
  return ::testing::AssertionSuccess();
}

// Euler triples compared angle by angle modulo 360.
inline ::testing::AssertionResult AnglesNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  for (int i = 0; i < 3; ++i) {
    // 359 and 1 count as 2 apart, not 358. Axes are compared one by one, so a different triple
    // describing the same rotation still fails.
    if (std::fabs(DeltaAngle(actual[i], expected[i])) <= tolerance) continue;
    return ::testing::AssertionFailure() << "angles " << ::testing::PrintToString(actual) << " differ from "
                                         << ::testing::PrintToString(expected);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace Engine::Testing
