/*
 * Checks how canvases get their size, scale and drawing order, and how groups change what lies
 * below them. The fixture supplies a world with a 1000 x 800 screen, and the tests build small
 * trees of rectangles in it. A root canvas measures the screen divided by its scale factor, which
 * is set directly or worked out by a CanvasScaler. Setters are mostly checked at once, while a
 * changed screen size is checked after a frame has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/UIFixture.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIDrawOrder.h"

using namespace Engine;
using Engine::Testing::VectorNear;
using CanvasTest = UITests::UITest;

namespace {

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixelsAndFollowsIt) {
  RectTransform* canvasRect = MakeCanvas();
  auto* canvas = canvasRect->gameObject().GetComponent<Canvas>();
  RectTransform* panel = MakeStretched("Panel", canvasRect);
  EXPECT_EQ(canvasRect->Size(), Vector2(1000, 800));
  Vector3 corners[4];
  panel->GetWorldCorners(corners);
  EXPECT_TRUE(VectorNear(Vector2(corners[0]), Vector2(0, 0), 1e-3f));
  // Corner 2 is the one diagonally opposite corner 0, so these two checks pin down the whole
  // rectangle.
  EXPECT_TRUE(VectorNear(Vector2(corners[2]), Vector2(1000, 800), 1e-3f));

  canvas->SetScaleFactor(2);
  // Sizes are in canvas units: 1000 x 800 pixels at factor 2 make 500 x 400 units. World corners
  // stay in pixels, as the next check shows.
  EXPECT_EQ(canvasRect->Size(), Vector2(500, 400));
  panel->GetWorldCorners(corners);
  EXPECT_TRUE(VectorNear(Vector2(corners[2]), Vector2(1000, 800), 1e-3f));  // still the whole screen

  // The factor of 2 is kept, so 600 x 900 pixels become 300 x 450 units once the frame has run.
  Display::SetSize(600, 900);
  Frames(1);
  EXPECT_EQ(canvasRect->Size(), Vector2(300, 450));
  EXPECT_EQ(panel->Size(), Vector2(300, 450));
  panel->GetWorldCorners(corners);
  EXPECT_TRUE(VectorNear(Vector2(corners[2]), Vector2(600, 900), 1e-3f));
}

TEST_F(CanvasTest, NestedCanvasesShareTheRootScaleAndSortByOverride) {
  RectTransform* root = MakeCanvas("Root");
  root->gameObject().GetComponent<Canvas>()->SetScaleFactor(1.5f);
  root->gameObject().GetComponent<Canvas>()->SetSortingOrder(3);
  RectTransform* nested = MakeStretched("Nested", root);
  auto* canvas = nested->gameObject().AddComponent<Canvas>();
  EXPECT_FALSE(canvas->IsRootCanvas());
  EXPECT_EQ(canvas->RootCanvas(), root->gameObject().GetComponent<Canvas>());
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
  // Until it overrides sorting, a nested canvas reports the order of its root, here 3; its own
  // value counts from then on.
  EXPECT_EQ(canvas->RenderOrder(), 3);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(-1);
  EXPECT_EQ(canvas->RenderOrder(), -1);
  EXPECT_EQ(nested->Size(), root->Size());  // a nested canvas is laid out like any element
}

// One row of the scaler table: the settings to apply and the two canvas values they must lead to.
// Settings that a mode doesn't use are left at {} or 0.
struct ScalerCase {
  const char* name;
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  // Weight between the two screen ratios: 0 takes the width's, 1 the height's.
  float matchWidthOrHeight;
  CanvasScaler::Unit unit;
  // 0 stands for a density the platform doesn't know, which makes the scaler use its fallback of
  // 120.
  float dpi;
  // For screen-size modes the ratios are 1000 / 500 = 2 across and 800 / 200 = 4 down. Expand
  // takes the smaller, Shrink the larger, and halfway gives the square root of 2 * 4, about 2.83.
  // For physical units it is the density divided by the units in an inch: 144 / 72 = 2 for points,
  // 254 / 2.54 = 100 for centimetres.
  float expectedFactor;
  // Stays at the scaler's 100 except for physical units, where it is 100 times the units in an
  // inch over the sprite density: 100 * 72 / 96 = 75 for points.
  float expectedReferencePixelsPerUnit;
};

// Screen 1000 x 800, reference resolution 500 x 200, scaler reference pixels per unit 100,
// default sprite density 96, fallback density 120.
const ScalerCase kScalerCases[] = {
    {"constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, {}, 96, 1.25f, 100},
    {"match width", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0,
     {}, 96, 2, 100},
    {"match height", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     1, {}, 96, 4, 100},
    {"match halfway (geometric mean)", CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {}, 96, std::sqrt(8.0f), 100},
    {"expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, {}, 96, 2, 100},
    {"shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0, {}, 96, 4, 100},
    {"physical points", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 0, CanvasScaler::Unit::Points, 144, 2,
     100 * 72 / 96.0f},
    {"physical inches", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 0, CanvasScaler::Unit::Inches, 144, 144,
     100 / 96.0f},
    {"physical centimetres", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 0, CanvasScaler::Unit::Centimeters,
     254, 100, 100 * 2.54f / 96},
    {"physical millimetres", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 0, CanvasScaler::Unit::Millimeters,
     254, 10, 100 * 25.4f / 96},
    {"physical picas", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 0, CanvasScaler::Unit::Picas, 144, 24,
     100 * 6 / 96.0f},
    {"unknown density uses the fallback", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 0,
     CanvasScaler::Unit::Points, 0, 120 / 72.0f, 100 * 72 / 96.0f},
};

TEST_F(CanvasTest, ScalerModesSetTheCanvasScale) {
  for (const ScalerCase& c : kScalerCases) {
    SCOPED_TRACE(c.name);
    PlatformConfig config;
    config.screenWidth = 1000;
    config.screenHeight = 800;
    config.dpi = c.dpi;
    // The density comes in through the config, so each case builds its own world and fetches its
    // canvas and scaler from it afresh.
    MakeWorld(config);
    RectTransform* rect = MakeCanvas();
    auto* canvas = rect->gameObject().GetComponent<Canvas>();
    auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({500, 200});
    scaler->SetFallbackScreenDPI(120);
    // Set for every case but expected to show in the constant pixel size row alone; the other
    // modes must ignore it.
    scaler->SetScaleFactor(1.25f);
    scaler->SetMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    scaler->SetPhysicalUnit(c.unit);
    scaler->SetUiScaleMode(c.mode);  // every setter re-applies at once
    EXPECT_NEAR(canvas->ScaleFactor(), c.expectedFactor, 1e-4f);
    EXPECT_NEAR(canvas->ReferencePixelsPerUnit(), c.expectedReferencePixelsPerUnit, 1e-3f);
    // The canvas must still cover the screen: halfway matching gives about 353.6 x 282.8 units.
    // The tolerance is wider here because the division magnifies rounding.
    EXPECT_TRUE(VectorNear(rect->Size(), Vector2(1000, 800) / c.expectedFactor, 1e-2f));
  }
}

TEST_F(CanvasTest, ScaleWithScreenSizeFollowsTheScreenEachFrame) {
  RectTransform* rect = MakeCanvas();
  auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Both ratios are 2 with this reference, so the result doesn't depend on how width and height
  // are weighted. No frame is needed before the size is right.
  scaler->SetReferenceResolution({500, 400});
  EXPECT_EQ(rect->Size(), Vector2(500, 400));
  Display::SetSize(2000, 1600);
  Frames(1);
  // 2000 / 500 = 4, so the layout keeps its 500 x 400 units on the larger screen.
  EXPECT_FLOAT_EQ(rect->gameObject().GetComponent<Canvas>()->ScaleFactor(), 4);
  EXPECT_EQ(rect->Size(), Vector2(500, 400));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndCombineFlagsDownTheTree) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* outer = MakeStretched("Outer", canvas);
  RectTransform* inner = MakeStretched("Inner", outer);
  RectTransform* leaf = MakeStretched("Leaf", inner);
  auto* image = leaf->gameObject().AddComponent<Image>();
  image->SetColor({1, 1, 1, 0.8f});
  auto* outerGroup = outer->gameObject().AddComponent<CanvasGroup>();
  auto* innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
  outerGroup->SetAlpha(0.5f);
  innerGroup->SetAlpha(0.5f);
  outerGroup->SetBlocksRaycasts(false);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf->gameObject()), 0.25f);
  // The image's own alpha times that of the groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.2f);
  // One group that doesn't block raycasts is enough to turn them off below it, even though the
  // inner group still has them on.
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(leaf->gameObject()));
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf->gameObject()));

  // Cuts off everything above the inner group: its own alpha of 0.5 remains, and the outer group's
  // raycast flag no longer reaches the leaf.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf->gameObject()), 0.5f);
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf->gameObject()));
  innerGroup->SetEnabled(false);  // a disabled group counts for nothing
  // The same 0.5 as before, but now from the outer group, since the disabled inner one also stops
  // shielding the leaf. The raycast check below tells the two situations apart.
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf->gameObject()), 0.5f);
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(leaf->gameObject()));
}

TEST_F(CanvasTest, DrawOrderFollowsCanvasOrderThenHierarchy) {
  RectTransform* front = MakeCanvas("Front");
  front->gameObject().GetComponent<Canvas>()->SetSortingOrder(10);
  RectTransform* back = MakeCanvas("Back");
  auto* a = MakeStretched("A", back)->gameObject().AddComponent<Image>();
  RectTransform* bRect = MakeStretched("B", back);
  auto* b = bRect->gameObject().AddComponent<Image>();
  auto* b1 = MakeStretched("B1", bRect)->gameObject().AddComponent<Image>();
  auto* c = MakeStretched("C", back)->gameObject().AddComponent<Image>();
  auto* f = MakeStretched("F", front)->gameObject().AddComponent<Image>();
  // Lies under B in the tree, but its canvas overrides sorting, so its image must leave Back's
  // list and form one of its own.
  RectTransform* popup = MakeStretched("Popup", bRect);
  auto* popupCanvas = popup->gameObject().AddComponent<Canvas>();
  popupCanvas->SetOverrideSorting(true);
  popupCanvas->SetSortingOrder(20);
  auto* p = popup->gameObject().AddComponent<Image>();
  auto* hidden = MakeStretched("Hidden", back)->gameObject().AddComponent<Image>();
  hidden->gameObject().SetActive(false);

  const auto lists = UIDrawOrder::Collect(*world);
  // One list per canvas, in ascending order: Back without a set order, Front at 10, Popup at 20.
  // Front was created first, so creation order doesn't decide. The inactive image is in none of
  // them.
  ASSERT_EQ(lists.size(), 3u);
  // Depth first, with a parent before its children: B1 follows B and comes before B's sibling C.
  EXPECT_EQ(lists[0].graphics, (std::vector<Graphic*>{a, b, b1, c}));
  EXPECT_EQ(lists[1].graphics, (std::vector<Graphic*>{f}));
  EXPECT_EQ(lists[2].graphics, (std::vector<Graphic*>{p}));
}

}  // namespace
