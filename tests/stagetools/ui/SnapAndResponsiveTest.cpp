/*
 * Checks layout helpers that derive one rectangle from another: snapping to a target's edge, a
 * grid that picks its own column count, a child that scales below its design size, and content
 * fitted into or covering its container. Each test builds its rectangles on a fresh canvas, sets
 * the component's inputs and compares the resulting anchors, sizes and positions with values
 * worked out by hand. Several inputs are plain fields, so a layout call or a size change has to
 * follow before they take effect. Snapping and container resizes are also checked without an
 * explicit layout call.
 */
#include <gtest/gtest.h>

#include "stagetools/ui/layout/AdaptableContentLayout.h"
#include "stagetools/ui/layout/RectTransformSnap.h"
#include "stagetools/ui/layout/ResponsiveContent.h"
#include "support/UIFixture.h"

using namespace Engine;
using namespace StageTools::UI;
using Engine::Testing::VectorNear;

namespace {

using SnapAndResponsiveTest = UITests::UITest;

// One snap and the result expected on the snapped axis, 0 for x and 1 for y. The anchor value
// holds for both minimum and maximum, as the snapped axis is not stretched. In snaps move the
// shift inwards and Out snaps outwards: TopIn gives 40 - 5 = 35, TopOut 40 + 5 = 45, BottomIn -40
// + 5 = -35. Center adds it to the middle: 20 + 3 = 23 on x. The pivot is the edge that touches
// the target, so TopIn has 1 and TopOut 0.
struct SnapCase {
  const char* name;
  VerticalSnap vertical;
  HorizontalSnap horizontal;
  int axis;
  float anchor, pivot, position;
};

// Target: anchors (0.2, 0.3)-(0.6, 0.9), pivot (0.25, 0.75), anchored (10, 20), size delta
// (40, 80), shift (3, 5): top 40, bottom -40, middle 0; left 0, right 40, middle 20.
const SnapCase kSnaps[] = {
    {"TopIn", VerticalSnap::TopIn, HorizontalSnap::None, 1, 0.9f, 1, 35},
    {"TopOut", VerticalSnap::TopOut, HorizontalSnap::None, 1, 0.9f, 0, 45},
    {"BottomIn", VerticalSnap::BottomIn, HorizontalSnap::None, 1, 0.3f, 0, -35},
    {"BottomOut", VerticalSnap::BottomOut, HorizontalSnap::None, 1, 0.3f, 1, -45},
    {"Center vertical", VerticalSnap::Center, HorizontalSnap::None, 1, 0.6f, 0.5f, 5},
    {"LeftIn", VerticalSnap::None, HorizontalSnap::LeftIn, 0, 0.2f, 0, 3},
    {"LeftOut", VerticalSnap::None, HorizontalSnap::LeftOut, 0, 0.2f, 1, -3},
    {"RightIn", VerticalSnap::None, HorizontalSnap::RightIn, 0, 0.6f, 1, 37},
    {"RightOut", VerticalSnap::None, HorizontalSnap::RightOut, 0, 0.6f, 0, 43},
    {"Center horizontal", VerticalSnap::None, HorizontalSnap::Center, 0, 0.4f, 0.5f, 23},
};

TEST_F(SnapAndResponsiveTest, SnapGluesOneAxisToTheTargetsEdge) {
  RectTransform* parent = MakeRect("Parent", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  RectTransform* target = MakeRect("Target", parent, {0.2f, 0.3f}, {0.6f, 0.9f}, {0.25f, 0.75f}, {10, 20}, {40, 80});
  for (const SnapCase& c : kSnaps) {
    SCOPED_TRACE(c.name);
    // Anchors, pivot and position start at values that no case expects, so a snap that did nothing
    // would fail, and the other axis can be checked for being untouched.
    RectTransform* own = MakeRect(c.name, parent, {0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}, {-7, -7}, {20, 20});
    auto* snap = own->gameObject().AddComponent<RectTransformSnap>();
    snap->SetDeltaShift({3, 5});
    snap->SetVerticalSnap(c.vertical);
    snap->SetHorizontalSnap(c.horizontal);
    // The target comes last, and the results are read straight after it without a frame.
    snap->SetTarget(target);
    EXPECT_FLOAT_EQ(own->AnchorMin()[c.axis], c.anchor);
    EXPECT_FLOAT_EQ(own->AnchorMax()[c.axis], c.anchor);
    EXPECT_FLOAT_EQ(own->Pivot()[c.axis], c.pivot);
    EXPECT_FLOAT_EQ(own->AnchoredPosition()[c.axis], c.position);
    const int other = 1 - c.axis;
    EXPECT_FLOAT_EQ(own->AnchorMin()[other], 0.1f);
    EXPECT_FLOAT_EQ(own->Pivot()[other], 0.1f);
    EXPECT_FLOAT_EQ(own->AnchoredPosition()[other], -7);
    EXPECT_NE(own->DrivenProperties(), DrivenTransformProperties::None);
  }
}

TEST_F(SnapAndResponsiveTest, SnapFollowsATargetThatChanges) {
  RectTransform* parent = MakeRect("Parent", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  RectTransform* title = MakeRect("Title", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60});
  RectTransform* subtitle = MakeRect("Subtitle", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30});
  auto* snap = subtitle->gameObject().AddComponent<RectTransformSnap>();
  snap->SetTarget(title);
  snap->SetVerticalSnap(VerticalSnap::BottomOut);
  // The title hangs from the parent's top edge and is 60 high, so its bottom lies at -60 from the
  // anchor they share.
  EXPECT_FLOAT_EQ(subtitle->AnchoredPosition().y, -60);
  title->SetSizeDelta({0, 100});
  // Resizing the target does not go through the snap component, so the change is picked up during
  // a frame.
  Frames(1);
  EXPECT_FLOAT_EQ(subtitle->AnchoredPosition().y, -100);
  snap->SetTarget(nullptr);  // no target: only the driven record is dropped
  EXPECT_EQ(subtitle->DrivenProperties(), DrivenTransformProperties::None);
  EXPECT_FLOAT_EQ(subtitle->AnchoredPosition().y, -100);
}

TEST_F(SnapAndResponsiveTest, GridPicksTheColumnsWithTheLargestTiles) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* gridRect = MakeRect("Grid", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 600});
  auto* grid = gridRect->gameObject().AddComponent<ResponsiveGridContent>();
  std::vector<ResponsiveChildView*> tiles;
  for (int i = 0; i < 8; ++i) {
    RectTransform* tile = MakeRect("Tile" + std::to_string(i), canvas);
    tiles.push_back(tile->gameObject().AddComponent<ResponsiveChildView>());
    grid->AddChild(tiles.back(), false);
  }
  EXPECT_EQ(RectTransformOf(*tiles[0])->Parent(), gridRect);
  // With a top left pivot, the tile positions below are those of its top left corner.
  EXPECT_EQ(RectTransformOf(*tiles[0])->Pivot(), Vector2(0, 1));
  tiles[7]->gameObject().SetActive(false);  // seven visible tiles
  grid->UpdateLayout();

  const auto g = grid->RecalculateLayout();
  // Three columns win for seven tiles at ratio 0.75. They need three rows, so the height allows
  // 600 / 3 = 200 and a width of 266.67. Four columns give 1000 / 4 = 250, and two need four rows
  // of 150, which makes them 200 wide.
  EXPECT_EQ(g.cols, 3);
  EXPECT_EQ(g.rows, 3);
  EXPECT_EQ(g.tileWidth, 267);  // 266.67 rounded
  EXPECT_EQ(g.tileHeight, 200);
  EXPECT_EQ(g.startX, 100);     // (1000 - 801) / 2 = 99.5, to even
  EXPECT_EQ(g.stepX, 267);
  EXPECT_EQ(g.stepY, -200);
  EXPECT_EQ(tiles[4]->Size(), Vector2(267, 200));
  // Tile 4 is in column 1 of row 1: 100 + 267 and -200. Tile 6 starts row 2, back at x 100.
  EXPECT_EQ(tiles[4]->Position(), Vector2(367, -200));
  EXPECT_EQ(tiles[6]->Position(), Vector2(100, -400));

  // Limits: the used area, then the tile.
  grid->maxWidth = 500;
  grid->childMaxWidth = 100;
  grid->leftBorder = 20;
  const auto limited = grid->RecalculateLayout();
  // Two columns in four rows are held by the height: 150 high, so 200 wide. Three columns would
  // give at most 500 / 3, about 167. The tile limit then cuts the 200 to 100.
  EXPECT_EQ(limited.cols, 2);
  EXPECT_EQ(limited.tileWidth, 100);
  grid->RemoveChild(tiles[0]);
  // Seven tiles were visible and one of them has been removed; the inactive tile was not counted.
  EXPECT_EQ(grid->visibleChilds.size(), 6u);
  grid->RemoveAllChilds();
  EXPECT_FALSE(grid->Childs().has_value());
  grid->UpdateLayout();  // no list: nothing to do
  // Without a child list the update returns early and leaves visibleChilds as it was.
  EXPECT_EQ(grid->visibleChilds.size(), 6u);
}

TEST_F(SnapAndResponsiveTest, ScalableChildKeepsItsDesignSizeAndScalesDown) {
  RectTransform* rect = MakeRect("Tile", MakeCanvas());
  auto* child = rect->gameObject().AddComponent<ResponsiveScalableChildView>();
  child->width = 200;
  child->height = 100;
  child->SetSize({100, 100});
  // Each axis is handled by itself. The size does not go below the design size, and the scale
  // makes up the difference: x asks for 100 of 200, so it is scaled by 0.5, while y fits as it is.
  EXPECT_EQ(rect->SizeDelta(), Vector2(200, 100));
  EXPECT_EQ(rect->LocalScale(), Vector3(0.5f, 1, 1));
  child->SetSize({300, 50});
  // A request above the design size is taken as the real size with scale 1, here on x; y shrinks
  // by 50 / 100.
  EXPECT_EQ(rect->SizeDelta(), Vector2(300, 100));
  EXPECT_EQ(rect->LocalScale(), Vector3(1, 0.5f, 1));
}

TEST_F(SnapAndResponsiveTest, ResponsiveContentRelaysOutWhenItsSizeChanges) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* gridRect = MakeStretched("Grid", canvas);
  auto* grid = gridRect->gameObject().AddComponent<ResponsiveGridContent>();
  RectTransform* tile = MakeRect("Tile", canvas);
  grid->AddChild(tile->gameObject().AddComponent<ResponsiveChildView>(), true);
  Frames(1);
  // The width decides, since 750 fits into the height of 800.
  EXPECT_EQ(tile->SizeDelta(), Vector2(1000, 750));  // 1000 x 800 screen, ratio 0.75
  Display::SetSize(400, 800);
  Frames(2);
  // After the screen narrows, the width still decides: 400 x 0.75 = 300.
  EXPECT_EQ(tile->SizeDelta(), Vector2(400, 300));
}

TEST_F(SnapAndResponsiveTest, CoverAndFitSizeTheContentAtItsRatio) {
  RectTransform* container = MakeRect("Container", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  RectTransform* content = MakeRect("Content", container);
  auto* fit = container->gameObject().AddComponent<FitContentLayout>();
  fit->content = content;
  fit->contentSizeRatio = 2;
  fit->UpdateLayout();
  // The ratio is width over height. Fitting keeps the whole content inside: 400 wide, 400 / 2
  // high.
  EXPECT_EQ(content->SizeDelta(), Vector2(400, 200));
  // Both layouts size the same content, so the first is switched off before the second is added.
  fit->SetEnabled(false);
  auto* cover = container->gameObject().AddComponent<CoverContentLayout>();
  cover->content = content;
  cover->contentSizeRatio = 2;
  cover->SetDirty();
  // Covering leaves no part of the container bare: 400 high needs a width of 400 x 2.
  EXPECT_EQ(content->SizeDelta(), Vector2(800, 400));
  container->SetSizeDelta({1000, 400});  // a size change aligns again: now the content is narrower
  // At 1000 x 400 the container is wider than ratio 2, so the width is matched and the height
  // overflows: 1000 / 2 = 500.
  EXPECT_EQ(content->SizeDelta(), Vector2(1000, 500));
  cover->contentSizeRatio = 0;  // nothing to do
  container->SetSizeDelta({10, 10});
  // A ratio of 0 gives no usable size, so the content keeps its last one even though the container
  // changed.
  EXPECT_EQ(content->SizeDelta(), Vector2(1000, 500));
}

}  // namespace
