/*
 * Checks the axis-aligned box on numbers that can be followed by hand: growth, overlap, ray hits
 * and transformation. Exact comparison is used where the arithmetic is exact, and a tolerance
 * where roots or rotations come in.
 */
#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix.h"
#include "platform/math/Rotation.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {
constexpr float Tolerance = 1e-4f;
}

TEST(Bounds, CornersAndGrowth) {
  // The arguments are the center and the full size, so the extents are half the size and the box
  // runs from 0 to (2, 4, 6).
  Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(box.Extents(), Vector3(1, 2, 3));
  EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
  EXPECT_EQ(box.Max(), Vector3(2, 4, 6));
  EXPECT_EQ(Bounds::FromMinMax(Vector3(0), Vector3(2, 4, 6)), box);

  box.Encapsulate(Vector3(-1, 1, 8));
  EXPECT_EQ(box.Min(), Vector3(-1, 0, 0));
  EXPECT_EQ(box.Max(), Vector3(2, 4, 8));
  // This box spans -1 to 1 in x and z and 9 to 11 in y, so it also pulls the lower z down to -1.
  box.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2)));
  EXPECT_EQ(box.Max(), Vector3(2, 11, 8));
  // The amount is added to the whole size, 1 on each side, which takes the minimum from (-1, 0,
  // -1) to (-2, -1, -2).
  box.Expand(2);
  EXPECT_EQ(box.Min(), Vector3(-2, -1, -2));

  Bounds start;
  start.Encapsulate(Vector3(3, 3, 3));
  EXPECT_EQ(start.Min(), Vector3(0));  // a default box is the origin point
}

TEST(Bounds, ContainmentAndOverlapIncludeTheFaces) {
  Bounds box = Bounds::FromMinMax(Vector3(0), Vector3(2));
  EXPECT_TRUE(box.Contains(Vector3(2, 0, 1)));
  EXPECT_FALSE(box.Contains(Vector3(2.001f, 1, 1)));
  EXPECT_TRUE(box.Intersects(Bounds::FromMinMax(Vector3(2, 1, 1), Vector3(3))));
  EXPECT_FALSE(box.Intersects(Bounds::FromMinMax(Vector3(2.5f, 1, 1), Vector3(3))));
  // Overlaps in x and y but ends at z = -1, and a gap on one axis is enough to separate boxes.
  EXPECT_FALSE(box.Intersects(Bounds::FromMinMax(Vector3(1, 1, -3), Vector3(1.5f, 1.5f, -1))));
  EXPECT_EQ(box.ClosestPoint(Vector3(5, 1, -1)), Vector3(2, 1, 0));
}

TEST(Bounds, IntersectRay) {
  Bounds box = Bounds::FromMinMax(Vector3(-1), Vector3(1));
  float distance = -1;
  ASSERT_TRUE(box.IntersectRay(Ray(Vector3(0.5f, 0.5f, -5), Vector3(0, 0, 1)), distance));
  EXPECT_NEAR(distance, 4.0f, Tolerance);
  // The ray passes y = 1 after one step but reaches x = -1 only after two, at (-1, 0, 0), and the
  // later crossing is the entry. The distance is a true length, whatever the length of the
  // direction given.
  ASSERT_TRUE(box.IntersectRay(Ray(Vector3(-3, 2, 0), Vector3(1, -1, 0)), distance));
  EXPECT_NEAR(distance, 2.0f * std::sqrt(2.0f), Tolerance);  // enters through the face x = -1
  ASSERT_TRUE(box.IntersectRay(Ray(Vector3(0.2f, 0, 0), Vector3(0, 1, 0)), distance));
  EXPECT_EQ(distance, 0.0f);  // from inside

  // A miss must leave the caller's distance as it was, so 42 has to survive all three calls.
  distance = 42;
  EXPECT_FALSE(box.IntersectRay(Ray(Vector3(0, 0, -5), Vector3(0, 0, -1)), distance));  // pointing away
  EXPECT_FALSE(box.IntersectRay(Ray(Vector3(0, 1.5f, -5), Vector3(0, 0, 1)), distance));  // passing above
  EXPECT_FALSE(box.IntersectRay(Ray(Vector3(-3, 0, 0), Vector3(1, 0, 1)), distance));    // passing beside
  EXPECT_EQ(distance, 42.0f);
}

TEST(Bounds, TransformedBoxIsTheAxisAlignedHullOfTheTurnedBox) {
  Bounds box(Vector3(1, 0, 0), Vector3(2, 2, 2));
  // The center turns to (cos 45, 0, -sin 45) and moves up by 5. Each horizontal extent becomes cos
  // 45 + sin 45 = 1.4142, as the hull must reach the turned corners.
  Bounds turned = box.Transformed(TRS(Vector3(0, 5, 0), Euler(0, 45, 0), Vector3(1)));
  EXPECT_TRUE(VectorNear(turned.Center(), Vector3(0.7071068f, 5, -0.7071068f), Tolerance));
  EXPECT_TRUE(VectorNear(turned.Extents(), Vector3(1.4142136f, 1, 1.4142136f), Tolerance));

  // Scale comes before rotation: x grows to center 3 and extent 3, then the yaw of 90 carries it
  // onto negative z.
  Bounds stretched = box.Transformed(TRS(Vector3(0), Euler(0, 90, 0), Vector3(3, 1, 1)));
  EXPECT_TRUE(VectorNear(stretched.Center(), Vector3(0, 0, -3), Tolerance));
  EXPECT_TRUE(VectorNear(stretched.Extents(), Vector3(1, 1, 3), Tolerance));
}
