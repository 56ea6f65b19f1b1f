/*
 * Checks planes built from a normal and a point or from three points, their signed distances, and
 * rays cast at them. A point's distance is dot(normal, point) + Distance(), positive on the side
 * the normal faces. Raycast returns whether the plane lies ahead on the ray and writes the signed
 * distance along it through its second argument.
 */
#include <gtest/gtest.h>

#include "platform/math/Plane.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {
constexpr float Tolerance = 1e-4f;
}

TEST(Plane, DistancesAreSignedAlongTheNormal) {
  // The normal is scaled to length 1 and the distance is -dot(normal, point) = -3, so this is the
  // plane y = 3.
  Plane ground(Vector3(0, 2, 0), Vector3(7, 3, -1));
  EXPECT_EQ(ground.Normal(), Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(ground.Distance(), -3.0f);
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(1, 5, 1)), 2.0f);
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(1, 1, 1)), -2.0f);
  EXPECT_TRUE(ground.GetSide(Vector3(0, 4, 0)));
  EXPECT_FALSE(ground.GetSide(Vector3(0, 2, 0)));
  EXPECT_TRUE(VectorNear(ground.ClosestPointOnPlane(Vector3(1, 5, 2)), Vector3(1, 3, 2), Tolerance));

  // Three points: normal = (b - a) x (c - a).
  Plane board(Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0));
  EXPECT_TRUE(VectorNear(board.Normal(), Vector3(0, 0, -1), Tolerance));
  EXPECT_FLOAT_EQ(board.Distance(), 0.0f);
  // Points on one line have a zero cross product; the normal stays zero and does not become NaN.
  EXPECT_EQ(Plane(Vector3(0), Vector3(1, 1, 1), Vector3(2, 2, 2)).Normal(), Vector3(0));
}

TEST(Plane, RaycastReportsTheSignedDistanceEvenWithoutAHit) {
  Plane board(Vector3(0, 0, -1), Vector3(0));  // seen from a camera at negative z
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float enter;
  };
  for (Case c : {Case{{1, 2, -10}, {0, 0, 1}, true, 10},
                 {{1, 2, -10}, {0, 0, -1}, false, -10},  // the plane is behind
                 {{1, 2, 10}, {0, 0, 3}, false, -10},
                 {{1, 2, 10}, {0, 0, -1}, true, 10},     // from the back side
                 {{1, 2, -10}, {1, 0, 0}, false, 0},     // parallel
                 {{0, 0, -4}, {0, 3, 4}, true, 5},
                 {{3, 0, 0}, {0, 0, 1}, true, 0}}) {     // starting on the plane
    Ray ray(c.origin, c.direction);
    // No case expects 123, so a Raycast that leaves enter unwritten fails below.
    float enter = 123;
    EXPECT_EQ(board.Raycast(ray, enter), c.hit) << c.origin.z << " " << c.direction.x;
    EXPECT_NEAR(enter, c.enter, Tolerance) << c.origin.z << " " << c.direction.x;
  }
  float enter = 0;
  Ray oblique(Vector3(0, 5, 0), Vector3(0, -1, 1));
  // This ray meets the default plane at y = 0: dropping 5 at 45 degrees takes 5 * sqrt(2) = 7.071.
  ASSERT_TRUE(Plane().Raycast(oblique, enter));
  EXPECT_NEAR(enter, 7.0710678f, Tolerance);
  EXPECT_TRUE(VectorNear(oblique.GetPoint(enter), Vector3(0, 0, 5), Tolerance));
}
