#include <gtest/gtest.h>

#include "stagetools/ui/layout/MinimumWidthScaler.h"
#include "support/UIFixture.h"

using namespace Engine;
using namespace StageTools::UI;

namespace {

class MinimumWidthScalerTest : public UITests::UITest {};

// A block of fixed width shrinks to its parent's width; a stretched strip (inset 64 at the
// left) is laid out at the minimum width and still covers the same part of the parent.
TEST_F(MinimumWidthScalerTest, ANarrowParentShrinksTheRectangleAndAWideOneLeavesItAsAuthored) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 100});
  RectTransform* block = MakeRect("Block", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 50});
  block->gameObject().AddComponent<MinimumWidthScaler>()->minWidth = 400;
  RectTransform* strip = MakeRect("Strip", parent, {0, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-64, 0});
  strip->gameObject().AddComponent<MinimumWidthScaler>()->minWidth = 472;
  Frames(2);
  EXPECT_FLOAT_EQ(block->LocalScale().x, 300.0f / 400);
  EXPECT_FLOAT_EQ(block->LocalScale().y, 300.0f / 400);
  EXPECT_FLOAT_EQ(block->SizeDelta().x, 200);  // not stretched: its size is its own
  EXPECT_FLOAT_EQ(strip->LocalScale().x, 236.0f / 472);
  EXPECT_FLOAT_EQ(strip->GetRect().Width(), 472);  // what its children are laid out in
  Vector3 corners[4];
  strip->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 64, 0.01f);  // still clear of the inset
  EXPECT_NEAR(corners[2].x, 300, 0.01f);

  parent->SetSizeDelta({1000, 100});
  Frames(2);
  EXPECT_FLOAT_EQ(block->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(strip->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(strip->SizeDelta().x, -64);
  EXPECT_FLOAT_EQ(strip->GetRect().Width(), 936);
}

}  // namespace
