/*
 * Checks how rows and columns place, pad and size the children of one container, and how edge
 * accessors map to a rectangle's offsets. The fixture builds a 500 x 300 container on a canvas,
 * and the alignment tests put items in it before they add the row or column component. Positions
 * and sizes are largely read right after a setter, with no frame in between, so the tests also pin
 * down that alignment happens at once. Frames are run where a destroyed item has to leave the
 * container or a changed text has to be noticed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Text.h"
#include "stagetools/ui/layout/HorizontalLayoutAlign.h"
#include "stagetools/ui/layout/LayoutElementPadding.h"
#include "stagetools/ui/layout/RectTransformExtension.h"
#include "stagetools/ui/layout/VerticalLayoutAlign.h"
#include "support/UIFixture.h"

using namespace Engine;
using namespace StageTools::UI;

namespace {

class LayoutAlignTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    canvas = MakeCanvas();
    container = MakeRect("Row", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {500, 300});
  }
  // Items of the given sizes; their y (x for columns) starts at 7 to show it is kept.
  std::vector<RectTransform*> Items(std::vector<Vector2> sizes) {
    std::vector<RectTransform*> out;
    for (std::size_t i = 0; i < sizes.size(); ++i)
      out.push_back(MakeRect("Item" + std::to_string(i), container, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {7, 7},
                             sizes[i]));
    return out;
  }
  // The axis indexes the vector: 0 for x, 1 for y. The values are relative to the anchor the
  // layout has chosen, so rows from the right and columns from the top give negative numbers.
  static std::vector<float> Positions(const std::vector<RectTransform*>& items, int axis) {
    std::vector<float> out;
    for (const RectTransform* item : items) out.push_back(item->AnchoredPosition()[axis]);
    return out;
  }
  // The mode is set last, when both margins are in place, and callers read the result without
  // running a frame.
  HorizontalLayoutAlign* Row(HorizontalAlignMode mode, float marginLeft = 0, float marginRight = 0) {
    auto* row = container->gameObject().AddComponent<HorizontalLayoutAlign>();
    row->SetMarginLeft(marginLeft);
    row->SetMarginRight(marginRight);
    row->SetHorizontalAlignMode(mode);
    return row;
  }

  RectTransform* canvas = nullptr;
  RectTransform* container = nullptr;
};

using Floats = std::vector<float>;

TEST_F(LayoutAlignTest, SimpleRowFromEitherSide) {
  auto items = Items({{100, 40}, {100, 40}, {100, 40}});
  HorizontalLayoutAlign* row = Row(HorizontalAlignMode::Simple, 10, 20);
  // The left margin comes first and each item starts where the one before it ends: 10, 10 + 100,
  // 110 + 100. The right margin of 20 plays no part in this direction.
  EXPECT_EQ(Positions(items, 0), (Floats{10, 110, 210}));
  EXPECT_EQ(items[0]->AnchorMin(), Vector2(0, 0.5f));
  EXPECT_EQ(items[0]->Pivot(), Vector2(0, 0.5f));
  EXPECT_EQ(items[0]->AnchoredPosition().y, 7);
  // A row takes over anchors, pivot and position on x alone, which leaves y free to be set by
  // hand.
  const auto driven = items[1]->DrivenProperties();
  EXPECT_EQ(driven, DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                        DrivenTransformProperties::PivotX | DrivenTransformProperties::AnchoredPositionX);

  row->SetHorizontalDirection(HorizontalDirection::RightToLeft);  // re-aligns at once
  // Counted from the right edge: the right margin gives -20 and each width of 100 moves the next
  // item further left. The first item is now the rightmost.
  EXPECT_EQ(Positions(items, 0), (Floats{-20, -120, -220}));
  EXPECT_EQ(items[2]->AnchorMax(), Vector2(1, 0.5f));
  EXPECT_EQ(items[2]->Pivot(), Vector2(1, 0.5f));
  EXPECT_EQ(container->Width(), 500);  // Simple leaves the container alone
  row->SetEnabled(false);
  // A disabled row gives up its hold on the items.
  EXPECT_EQ(items[1]->DrivenProperties(), DrivenTransformProperties::None);
}

TEST_F(LayoutAlignTest, ResizeToFitWritesTheRowWidthAtLeastTheMinimum) {
  Items({{100, 40}, {100, 40}, {100, 40}});
  HorizontalLayoutAlign* row = Row(HorizontalAlignMode::ResizeToFit, 10, 20);
  // 3 x 100 for the items plus margins of 10 and 20; the height stays as it was.
  EXPECT_EQ(container->SizeDelta(), Vector2(330, 300));
  row->SetMinWidth(400);
  // The minimum is compared with the items without their margins: max(300, 400) + 10 + 20 = 430.
  EXPECT_EQ(container->SizeDelta(), Vector2(430, 300));
  row->SetMinWidth(250);  // below the row's own width: no effect
  EXPECT_EQ(container->SizeDelta(), Vector2(330, 300));
  row->SetHorizontalDirection(HorizontalDirection::RightToLeft);
  EXPECT_EQ(container->SizeDelta(), Vector2(330, 300));
}

TEST_F(LayoutAlignTest, CoverModesSpreadTheFreeWidth) {
  auto one = Items({{100, 40}});
  HorizontalLayoutAlign* row = Row(HorizontalAlignMode::Cover, 10, 0);
  // The margin moves the centred item but is not taken off the free width first; that would give
  // 205.
  EXPECT_EQ(Positions(one, 0), (Floats{210}));  // (500 - 100) / 2 past the left margin

  auto two = Items({{100, 40}});
  row->SetMarginLeft(0);
  row->SetHorizontalAlignMode(HorizontalAlignMode::CoverWithBorders);
  const std::vector<RectTransform*> both{one[0], two[0]};
  // Two items leave 500 - 200 = 300 free. With borders this makes three gaps of 100, so the second
  // item starts at 100 + 100 + 100.
  EXPECT_EQ(Positions(both, 0), (Floats{100, 300}));
  row->SetHorizontalAlignMode(HorizontalAlignMode::Cover);
  // Without borders the one gap between the items takes all 300, which puts the second at 100 +
  // 300.
  EXPECT_EQ(Positions(both, 0), (Floats{0, 400}));
}

TEST_F(LayoutAlignTest, IgnoredItemsKeepTheirPlaceButTakeAGapAndPaddingsCount) {
  auto items = Items({{100, 40}, {100, 40}, {100, 40}});
  items[1]->gameObject().AddComponent<IgnoreHorizontalLayout>();
  // An x that the row would not compute itself, so the check below can tell that the item was left
  // alone.
  items[1]->SetAnchoredPosition({33, 7});
  Row(HorizontalAlignMode::Cover);
  // Sum 200 over three items: gaps of 150.
  EXPECT_EQ(Positions(items, 0), (Floats{0, 33, 400}));

  Destroy(&items[1]->gameObject());
  // The destroyed item leaves the container during this frame. From here on items[1] dangles, so
  // positions are read from the other two.
  Frames(1);
  auto* padding = items[0]->gameObject().AddComponent<LayoutElementPadding>();
  padding->SetPaddingLeft(5);
  padding->SetPaddingRight(7);
  auto* row = container->gameObject().GetComponent<HorizontalLayoutAlign>();
  row->SetHorizontalAlignMode(HorizontalAlignMode::Simple);
  // Padding widens the item's slot on both sides: the first starts at 5, the next at 5 + 100 + 7 =
  // 112.
  EXPECT_EQ(Positions({items[0], items[2]}, 0), (Floats{5, 112}));
  row->SetHorizontalDirection(HorizontalDirection::RightToLeft);
  // From the right the right padding comes first: -7, then -(7 + 100 + 5).
  EXPECT_EQ(Positions({items[0], items[2]}, 0), (Floats{-7, -112}));
}

TEST_F(LayoutAlignTest, ColumnsRunTopDownOrBottomUp) {
  auto items = Items({{80, 50}, {80, 30}});
  auto* column = container->gameObject().AddComponent<VerticalLayoutAlign>();
  column->SetMarginTop(10);
  column->SetMarginBottom(4);
  // No mode has been set yet, and the column stacks from its top edge: -10, then -10 - 50. The y
  // axis points up, hence the signs.
  EXPECT_EQ(Positions(items, 1), (Floats{-10, -60}));
  EXPECT_EQ(items[0]->AnchorMin(), Vector2(0.5f, 1));
  EXPECT_EQ(items[0]->Pivot(), Vector2(0.5f, 1));
  EXPECT_EQ(items[0]->AnchoredPosition().x, 7);
  column->SetVerticalDirection(VerticalDirection::BottomUp);
  // From the bottom edge the other margin counts: 4, then 4 + 50.
  EXPECT_EQ(Positions(items, 1), (Floats{4, 54}));
  EXPECT_EQ(items[1]->AnchorMax(), Vector2(0.5f, 0));
  column->SetVerticalAlignMode(VerticalAlignMode::ResizeToFit);
  // 50 + 30 for the items plus margins of 10 and 4. As with rows, the minimum below replaces the
  // 80 and not the margins: 100 + 14 = 114.
  EXPECT_EQ(container->SizeDelta(), Vector2(500, 94));
  column->SetMinHeight(100);
  EXPECT_EQ(container->SizeDelta(), Vector2(500, 114));
}

TEST_F(LayoutAlignTest, ItemsAreBroughtUpToDateBeforeTheyAreMeasured) {
  // A nested row that sizes itself, and a text sized by a content-size fitter.
  RectTransform* inner = MakeRect("Inner", container, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 40});
  MakeRect("A", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
  MakeRect("B", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {45, 40});
  RectTransform* label = MakeRect("Label", container, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 40});
  auto* text = label->gameObject().AddComponent<Text>();
  text->SetText("Turbína");
  label->gameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto* innerRow = inner->gameObject().AddComponent<HorizontalLayoutAlign>();
  innerRow->SetEnabled(false);
  innerRow->SetHorizontalAlignMode(HorizontalAlignMode::ResizeToFit);
  innerRow->SetEnabled(true);
  inner->SetSizeDelta({1, 40});  // stale until the outer row asks

  Row(HorizontalAlignMode::ResizeToFit);
  // The widths of A and B, 40 + 45. Measured with its stale width of 1, the inner row would have
  // left the outer one 84 too narrow.
  EXPECT_EQ(inner->SizeDelta().x, 85);
  EXPECT_NEAR(label->SizeDelta().x, text->PreferredWidth(), 1e-4f);
  EXPECT_NEAR(container->SizeDelta().x, 85 + text->PreferredWidth(), 1e-3f);
  EXPECT_NEAR(label->AnchoredPosition().x, 85, 1e-4f);

  // A child that changes size is re-aligned in the next frame.
  text->SetText("Přečerpávací vodní elektrárna");
  // The text changes without any call on the row, so the new width has to be picked up while
  // frames run.
  Frames(2);
  EXPECT_NEAR(container->SizeDelta().x, 85 + text->PreferredWidth(), 1e-3f);
}

TEST_F(LayoutAlignTest, ExtensionReadsAndWritesEdgesSizesAndPositions) {
  RectTransform* parent = MakeRect("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  RectTransform* r = MakeStretched("Panel", parent);
  RectTransformExtension e(r);
  e.SetLeft(273);
  e.SetRight(10);
  e.SetTop(48);
  e.SetBottom(5);
  // Insets count inwards from each side, so right and top appear negated in OffsetMax.
  EXPECT_EQ(r->OffsetMin(), Vector2(273, 5));
  EXPECT_EQ(r->OffsetMax(), Vector2(-10, -48));
  EXPECT_FLOAT_EQ(e.Left(), 273);
  EXPECT_FLOAT_EQ(e.Right(), 10);
  EXPECT_FLOAT_EQ(e.Top(), 48);
  EXPECT_FLOAT_EQ(e.Bottom(), 5);
  EXPECT_FLOAT_EQ(e.Width(), 400 - 283);  // the actual width
  e.SetWidth(-20);                         // size delta x
  // The setter writes the size delta while the getter returns the real width, so the two do not
  // round-trip on a stretched rectangle: -20 reads back as 400 - 20 = 380. The y of -53 is what
  // the top and bottom insets left, 48 + 5.
  EXPECT_EQ(r->SizeDelta(), Vector2(-20, -53));
  EXPECT_FLOAT_EQ(e.Width(), 380);
  e.SetX(3);
  e.SetY(-4);
  EXPECT_FLOAT_EQ(e.X(), 3);
  EXPECT_FLOAT_EQ(e.Y(), -4);
}

}  // namespace
