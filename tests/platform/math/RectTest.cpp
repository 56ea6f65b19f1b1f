/*
 * Checks rectangles given as a corner and a size: moving an edge or the centre, containment and
 * overlap. The first test runs its setters in turn on one rectangle, so each expectation builds on
 * the steps before it.
 */
#include <gtest/gtest.h>

#include "platform/math/Rect.h"
#include "support/MathExpect.h"

using namespace Engine;

TEST(Rect, EdgesAndCentre) {
  Rect r = Rect::MinMaxRect(1, 2, 5, 8);
  EXPECT_EQ(r, Rect(1, 2, 4, 6));
  EXPECT_EQ(r.Center(), Vector2(3, 5));
  EXPECT_EQ(r.Max(), Vector2(5, 8));

  r.SetXMin(0);  // the opposite edge stays
  EXPECT_EQ(r, Rect(0, 2, 5, 6));
  r.SetYMax(10);
  EXPECT_EQ(r, Rect(0, 2, 5, 8));
  r.SetYMin(4);
  EXPECT_EQ(r, Rect(0, 4, 5, 6));
  // The size stays, so the corner moves to minus half of 5 x 6.
  r.SetCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-2.5f, -3, 5, 6));
}

TEST(Rect, ContainsTheLowerEdgesButNotTheUpperOnes) {
  Rect r(0, 0, 4, 2);
  EXPECT_TRUE(r.Contains(Vector2(0, 0)));
  EXPECT_TRUE(r.Contains(Vector2(3.99f, 1.99f)));
  EXPECT_FALSE(r.Contains(Vector2(4, 1)));
  EXPECT_FALSE(r.Contains(Vector2(1, 2)));
  EXPECT_FALSE(r.Contains(Vector2(-0.01f, 1)));
  // A negative size spans the same area from the other corner.
  EXPECT_TRUE(Rect(4, 2, -4, -2).Contains(Vector2(1, 1)));
}

TEST(Rect, OverlapNeedsASharedArea) {
  Rect r(0, 0, 4, 2);
  EXPECT_TRUE(r.Overlaps(Rect(3, 1, 5, 5)));
  EXPECT_TRUE(r.Overlaps(Rect(1, 0.5f, 1, 1)));  // inside
  EXPECT_FALSE(r.Overlaps(Rect(4, 0, 1, 1)));    // touching
  EXPECT_FALSE(r.Overlaps(Rect(0, 3, 4, 1)));
  // Width -2 from x = 5 spans 3 to 5, which shares 3 to 4 with r.
  EXPECT_TRUE(r.Overlaps(Rect(5, 1, -2, 3)));
}
