/*
 * Checks ShapesOverlap against pairs of boxes, balls, capsules and bounds whose answer follows
 * from plain geometry. The pairs stand in one table, most of them as a near and an apart version
 * of the same arrangement, so that each limit is closed in from both sides. One loop runs the
 * table in both argument orders and also holds the pairs that miss to a rule: their axis-aligned
 * bounds must still meet, so a bounds test alone could not pass.
 */
#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "platform/physics/Shapes.h"

using namespace Engine;

namespace {

// Takes the full edge length and stores half of it, so size 1 gives half extents of 0.5. The three
// axes are the turned unit vectors and stay perpendicular and of length 1.
BoxShape Box(const Vector3& center, float size, const Quaternion& turn = IdentityRotation()) {
  BoxShape box;
  box.center = center;
  box.halfExtents = Vector3(size * 0.5f);
  box.axes[0] = turn * Vector3(1, 0, 0);
  box.axes[1] = turn * Vector3(0, 1, 0);
  box.axes[2] = turn * Vector3(0, 0, 1);
  return box;
}

struct OverlapCase {
  const char* what;
  Shape a;
  Shape b;
  bool overlap;
};

TEST(Shapes, ExactOverlapTests) {
  const Quaternion diamond = Euler(0, 0, 45);
  // Two unit cubes whose edges cross at right angles 1.414 apart (centres): only the cross
  // product of the edges separates them; the whole pair is turned so that their axis-aligned
  // boxes overlap.
  const Quaternion turn = Euler(0, 0, 30);
  auto edgeOverEdge = [&](float height) {
    return std::pair<Shape, Shape>(Box({0, 0, 0}, 1, turn * diamond), Box(turn * Vector3(0, height, 0), 1, turn * Euler(45, 0, 0)));
  };
  // Half the diagonal of a unit square is 0.7071, so the two edges meet at a height of 1.4142. At
  // 1.38 the cubes sink 0.034 into each other, at 1.45 a gap of 0.036 is left.
  const auto [edgeA, edgeB] = edgeOverEdge(1.38f);
  const auto [apartA, apartB] = edgeOverEdge(1.45f);
  ASSERT_TRUE(BoundsOf(apartA).Intersects(BoundsOf(apartB)));

  // Two worked limits: diamonds offset by 0.6 and 0.6 are 0.849 apart along their face normal,
  // under the 0.5 + 0.5 they reach, while 0.8 and 0.8 give 1.131. "balls touching" has centres
  // exactly 1 + 0.5 apart, so contact counts as overlap.
  const OverlapCase cases[] = {
      {"diamonds near", Box({0, 0, 0}, 1, diamond), Box({0.6f, 0.6f, 0}, 1, diamond), true},
      {"diamonds apart", Box({0, 0, 0}, 1, diamond), Box({0.8f, 0.8f, 0}, 1, diamond), false},
      {"box corner in a diamond", Box({0, 0, 0}, 1), Box({0.8f, 0.8f, 0}, 1, diamond), true},
      {"box corner off a diamond", Box({0, 0, 0}, 1), Box({0.9f, 0.9f, 0}, 1, diamond), false},
      {"edges crossing near", edgeA, edgeB, true},
      {"edges crossing apart", apartA, apartB, false},
      {"ball at a box corner", Box({0, 0, 0}, 1), SphereShape{{0.8f, 0.8f, 0}, 0.5f}, true},
      {"ball off a box corner", Box({0, 0, 0}, 1), SphereShape{{0.9f, 0.9f, 0}, 0.5f}, false},
      {"balls touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{0, 1.5f, 0}, 0.5f}, true},
      {"balls apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{1.1f, 1.1f, 0}, 0.5f}, false},
      {"ball on a capsule", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.25f}, SphereShape{{0, 0.5f, 0}, 0.3f}, true},
      {"ball past a capsule end", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.25f}, SphereShape{{1.4f, 0.3f, 0}, 0.2f}, false},
      {"capsule ends near", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.25f}, CapsuleShape{{1.3f, 0.3f, 0}, {1.3f, 2, 0}, 0.25f},
       true},
      {"capsule ends apart", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.25f}, CapsuleShape{{1.4f, 0.4f, 0}, {1.4f, 2, 0}, 0.25f},
       false},
      {"diagonal capsule over a box corner", CapsuleShape{{-1, -1, 0}, {1, 1, 0}, 0.1f}, Box({0.3f, -0.3f, 0}, 0.5f), true},
      {"diagonal capsule past a box", CapsuleShape{{-1, -1, 0}, {1, 1, 0}, 0.1f}, Box({0.8f, -0.8f, 0}, 0.5f), false},
      {"mesh bounds as a box", Bounds({0, 0, 0}, Vector3(2)), SphereShape{{1.3f, 1.3f, 0}, 0.5f}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    // Near misses: the axis-aligned boxes alone would call them overlapping.
    if (!c.overlap) {
      EXPECT_TRUE(BoundsOf(c.a).Intersects(BoundsOf(c.b))) << c.what;
    }
  }
}

}  // namespace
