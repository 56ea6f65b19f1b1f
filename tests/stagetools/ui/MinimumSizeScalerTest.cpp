#include <gtest/gtest.h>

#include "stagetools/ui/layout/MinimumSizeScaler.h"
#include "support/UIFixture.h"

using namespace Engine;
using namespace StageTools::UI;

namespace {

class MinimumSizeScalerTest : public UITests::UITest {};

// A block of fixed width shrinks to its parent's width; a stretched strip (inset 64 at the
// left) is laid out at the minimum width and still covers the same part of the parent.
TEST_F(MinimumSizeScalerTest, ANarrowParentShrinksTheRectangleAndAWideOneLeavesItAsAuthored) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 100});
  RectTransform* block = MakeRect("Block", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 50});
  block->gameObject().AddComponent<MinimumSizeScaler>()->minWidth = 400;
  RectTransform* strip = MakeRect("Strip", parent, {0, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-64, 0});
  strip->gameObject().AddComponent<MinimumSizeScaler>()->minWidth = 472;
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

// With both minimums the tighter axis decides; a stretched axis keeps covering its room.
TEST_F(MinimumSizeScalerTest, TheTighterAxisDecidesTheScale) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("Parent", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 180});
  RectTransform* table = MakeStretched("Table", parent);
  auto* scaler = table->gameObject().AddComponent<MinimumSizeScaler>();
  scaler->minWidth = 200;
  scaler->minHeight = 240;
  Frames(2);
  EXPECT_FLOAT_EQ(table->LocalScale().x, 180.0f / 240);
  EXPECT_FLOAT_EQ(table->GetRect().Height(), 240);
  EXPECT_FLOAT_EQ(table->GetRect().Width(), 400 / (180.0f / 240));
  Vector3 corners[4];
  table->GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x - corners[0].x, 400, 0.01f);
  EXPECT_NEAR(corners[2].y - corners[0].y, 180, 0.01f);
  scaler->minHeight = 0;  // no minimum on that axis: room enough
  Frames(2);
  EXPECT_FLOAT_EQ(table->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(table->GetRect().Height(), 180);
}

}  // namespace
