/*
 * Checks the layout arithmetic of RectTransform against numbers worked out by hand. One table of
 * cases serves two tests: the first reads the position, rect and offsets that follow from the
 * layout values, the second writes the offsets and checks the way back. The rest covers
 * re-parenting, size notifications, screen points, scene files, clones and driven properties.
 * MakeRect takes anchor minimum, anchor maximum, pivot, anchored position and size delta in that
 * order, and a rect without a parent is placed from the world's origin.
 */
#include <gtest/gtest.h>

#include "support/UIFixture.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransformUtility.h"

using namespace Engine;
using Engine::Testing::VectorNear;
using RectTransformTest = UITests::UITest;

namespace {

// Counts the size notifications of its rectangle.
class SizeProbe : public Component, public IRectTransformListener {
 public:
  // Not reset between steps, so the tests compare running totals.
  int calls = 0;
  Vector2 lastSize{0, 0};
  void OnRectTransformDimensionsChange() override {
    ++calls;
    // Read inside the callback, which shows that the new size is already in force when listeners
    // are told.
    lastSize = RectTransformOf(*this)->Size();
  }
};

// The five vectors after the name go into MakeRect, the rest is expected from it. localPosition is
// the pivot's place measured from the parent's pivot, rect is measured from the element's own
// pivot, and the offsets are the distances of its lower-left and upper-right corners from
// anchorMin and anchorMax.
struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 localPosition;
  Rect rect;
  Vector2 offsetMin, offsetMax;
};

// Inside a 400 x 300 parent whose pivot is its centre (parent rect -200..200 x -150..150).
const RectCase kCases[] = {
    {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
     {10, 20}, {-50, -25, 100, 50}, {-40, -5}, {60, 45}},
    {"bottom-left point, pivot 0", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
     {-190, -130}, {0, 0, 100, 50}, {10, 20}, {110, 70}},
    {"top-right point, pivot 1", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
     {190, 130}, {-100, -50, 100, 50}, {-110, -70}, {-10, -20}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
     {0, 0}, {-190, -130, 380, 260}, {10, 20}, {-10, -20}},
    {"top edge stretch, pivot top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 30},
     {0, 140}, {-180, -30, 360, 30}, {20, -40}, {-20, -10}},
    {"partial stretch, pivot 0", {0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 5}, {10, -10},
     {-95, -145}, {0, 0, 210, 290}, {5, 5}, {15, -5}},
};

// Traced for the partial stretch: the anchors span a quarter to three quarters of 400, so 200, and
// the size delta of 10 makes the width 210. The height is 300 - 10 = 290. The lower-left anchor is
// at (-100, -150) from the parent's centre, and adding (5, 5) gives the local position (-95,
// -145).
TEST_F(RectTransformTest, RectArithmeticMatchesWorkedCases) {
  RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 400}, {400, 300});
  for (const RectCase& c : kCases) {
    SCOPED_TRACE(c.name);
    RectTransform* r = MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    EXPECT_TRUE(VectorNear(Vector2(r->LocalPosition()), c.localPosition, 1e-4f));
    EXPECT_TRUE(VectorNear(r->GetRect().Min(), c.rect.Min(), 1e-4f));
    EXPECT_TRUE(VectorNear(r->GetRect().Size(), c.rect.Size(), 1e-4f));
    // The left edge lies the pivot's share of the width to the left of the pivot: 0.5 of 100 gives
    // -50.
    EXPECT_FLOAT_EQ(r->GetRect().XMin(), -r->Pivot().x * r->Width());
    EXPECT_TRUE(VectorNear(r->OffsetMin(), c.offsetMin, 1e-4f));
    EXPECT_TRUE(VectorNear(r->OffsetMax(), c.offsetMax, 1e-4f));
    // World space: the parent sits at (500, 400).
    Vector3 corners[4];
    // The corners run clockwise from the lower left: 0 is lower left, 1 upper left, 2 upper right.
    r->GetWorldCorners(corners);
    const Vector2 origin = Vector2(500, 400) + c.localPosition;
    EXPECT_TRUE(VectorNear(Vector2(corners[0]), origin + c.rect.Min(), 1e-3f));
    EXPECT_TRUE(VectorNear(Vector2(corners[2]), origin + c.rect.Max(), 1e-3f));
    EXPECT_TRUE(VectorNear(Vector2(corners[1]), origin + Vector2(c.rect.XMin(), c.rect.YMax()), 1e-3f));
  }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndRoundTrip) {
  RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  for (const RectCase& c : kCases) {
    SCOPED_TRACE(c.name);
    RectTransform* r = MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    const Vector2 min = r->OffsetMin(), max = r->OffsetMax();
    // Moving one corner while the other stays changes both the size and the anchored position. In
    // the first case the size goes from (100, 50) to (93, 53) and the anchored position from (10,
    // 20) to (13.5, 18.5).
    r->SetOffsetMin(min + Vector2(7, -3));
    EXPECT_TRUE(VectorNear(r->OffsetMin(), min + Vector2(7, -3), 1e-4f));
    EXPECT_TRUE(VectorNear(r->OffsetMax(), max, 1e-4f));
    r->SetOffsetMax(max + Vector2(-4, 9));
    EXPECT_TRUE(VectorNear(r->OffsetMin(), min + Vector2(7, -3), 1e-4f));
    EXPECT_TRUE(VectorNear(r->OffsetMax(), max + Vector2(-4, 9), 1e-4f));
    // Putting both corners back must also restore the anchored position and size delta, since both
    // pairs describe the same rect.
    r->SetOffsetMin(min);
    r->SetOffsetMax(max);
    EXPECT_TRUE(VectorNear(r->AnchoredPosition(), c.anchoredPosition, 1e-4f));
    EXPECT_TRUE(VectorNear(r->SizeDelta(), c.sizeDelta, 1e-4f));
  }
}

TEST_F(RectTransformTest, AnchorsAndPivotKeepAnchoredPositionAndSizeDelta) {
  RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  RectTransform* r = MakeRect("R", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50});
  // Writing anchors leaves the stored values alone, so the element itself moves: it is now placed
  // from the parent's lower-left corner, at (-200 + 10, -150 + 20).
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({0, 0});
  EXPECT_EQ(r->AnchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(r->SizeDelta(), Vector2(100, 50));
  EXPECT_TRUE(VectorNear(Vector2(r->LocalPosition()), Vector2(-190, -130), 1e-4f));
  r->SetPivot({0, 1});
  EXPECT_EQ(r->AnchoredPosition(), Vector2(10, 20));
  // A pivot at the top puts the whole height of 50 below it, so the rect starts at y = -50.
  EXPECT_TRUE(VectorNear(r->GetRect().Min(), Vector2(0, -50), 1e-4f));
  // The actual size under stretched anchors.
  r->SetAnchorMax({1, 0});
  // The anchors now span the full 400, and the size delta of 100 comes on top of that.
  EXPECT_FLOAT_EQ(r->Width(), 500);
  // Reaches the wanted width by changing the size delta, 250 - 400 = -150, and leaves the other
  // axis at 50.
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250);
  EXPECT_FLOAT_EQ(r->Width(), 250);
  EXPECT_FLOAT_EQ(r->SizeDelta().x, -150);
  EXPECT_FLOAT_EQ(r->SizeDelta().y, 50);
}

TEST_F(RectTransformTest, LocalPositionWritesAndReparentingUpdateTheLayout) {
  RectTransform* a = MakeRect("A", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
  RectTransform* b = MakeRect("B", nullptr, {0, 0}, {0, 0}, {1, 1}, {900, 700}, {200, 200});
  RectTransform* r = MakeRect("R", a, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 60}, {20, 20});
  // The new place is written back to the anchored position. The two are equal here because the
  // pivot of A and the anchors of R are both at A's lower-left corner. The z value is kept as
  // well, though the anchored position has no room for it.
  r->SetLocalPosition({70, 80, 5});
  EXPECT_EQ(r->AnchoredPosition(), Vector2(70, 80));
  EXPECT_EQ(r->LocalPosition().z, 5);

  // Keeping the world position changes the anchored position.
  r->SetParent(b, true);
  EXPECT_TRUE(VectorNear(Vector2(r->Position()), Vector2(170, 180), 1e-3f));
  // The pivot of B is its upper-right corner at (900, 700). R's anchors are at B's lower-left
  // corner, which is (700, 500), and its anchored position counts from there.
  EXPECT_TRUE(VectorNear(r->AnchoredPosition(), Vector2(170 - 700, 180 - 500), 1e-3f));
  // Keeping the local layout keeps the anchored position and moves the element.
  r->SetParent(a, false);
  EXPECT_TRUE(VectorNear(r->AnchoredPosition(), Vector2(-530, -320), 1e-3f));
  EXPECT_TRUE(VectorNear(Vector2(r->Position()), Vector2(100 - 530, 100 - 320), 1e-3f));
}

TEST_F(RectTransformTest, SizeChangesNotifyThroughStretchingParentsAndReparenting) {
  RectTransform* root = MakeRect("Root", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  RectTransform* panel = MakeStretched("Panel", root);
  RectTransform* inner = MakeRect("Inner", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-10, 40});
  RectTransform* icon = MakeRect("Icon", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {32, 32});
  // The probes are added once the rects have their sizes, so building the layout isn't counted.
  auto* panelProbe = panel->gameObject().AddComponent<SizeProbe>();
  auto* innerProbe = inner->gameObject().AddComponent<SizeProbe>();
  auto* iconProbe = icon->gameObject().AddComponent<SizeProbe>();

  // The root grows from 400 to 600 in width. Panel follows to 600 and Inner to 600 - 10 = 590, and
  // each is told once although the change passes through two levels.
  root->SetSizeDelta({600, 300});
  EXPECT_EQ(panelProbe->calls, 1);
  EXPECT_EQ(panelProbe->lastSize, Vector2(600, 300));
  EXPECT_EQ(innerProbe->calls, 1);
  EXPECT_EQ(innerProbe->lastSize, Vector2(590, 40));
  EXPECT_EQ(iconProbe->calls, 0);  // point anchors: only moved
  // Moving the root changes no size.
  root->SetAnchoredPosition({30, 30});
  EXPECT_EQ(panelProbe->calls, 1);

  RectTransform* other = MakeRect("Other", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  // Inner keeps its layout values, so under the new parent it is 100 - 10 = 90 wide.
  inner->SetParent(other, false);
  EXPECT_EQ(innerProbe->calls, 2);
  EXPECT_EQ(innerProbe->lastSize, Vector2(90, 40));
  icon->SetParent(other, false);
  EXPECT_EQ(iconProbe->calls, 1);  // a re-parent always tells
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRectangles) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* r = MakeRect("R", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 40});
  Vector2 local;
  // The pivot is the lower-left corner at (100, 200), so the local point is (110 - 100, 230 -
  // 200).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {110, 230}, local));
  EXPECT_TRUE(VectorNear(local, Vector2(10, 30), 1e-3f));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, {149, 239}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {151, 230}));
  // The rect now covers 60 to 100 by 200 to 250. The point (110, 230), which was inside before,
  // lies to the right of it.
  r->SetLocalEulerAngles({0, 0, 90});  // turned a quarter about its pivot
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, {90, 240}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {110, 230}));
}

TEST_F(RectTransformTest, SceneFilesAndClonesKeepTheLayout) {
  dir.Write("content/scenes/Ui.json", R"({"objects": [
    {"name": "Panel", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                    "pivot": [0, 0], "sizeDelta": [400, 300]},
     "children": [{"name": "Bar", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                                "pivot": [0.5, 1], "anchoredPosition": [0, -5], "sizeDelta": [-20, 48]}}]}
  ]})");
  ASSERT_TRUE(world->LoadScene("Ui"));
  // Find is checked for null before its transform is used. The cast also gives null if the loader
  // made a plain transform, so the assertion below catches both cases.
  auto* bar = dynamic_cast<RectTransform*>(world->Find("Bar") ? &world->Find("Bar")->transform() : nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Size(), Vector2(380, 48));
  // The panel's pivot is 0, so this counts from its lower-left corner: the middle of 400 is 200,
  // and 5 below the top of 300 is 295.
  EXPECT_TRUE(VectorNear(Vector2(bar->LocalPosition()), Vector2(200, 295), 1e-4f));

  GameObject* copy = Instantiate(&bar->gameObject(), &world->Find("Panel")->transform());
  auto* copied = dynamic_cast<RectTransform*>(&copy->transform());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->AnchoredPosition(), Vector2(0, -5));
  // The width of 380 comes out only if the anchors were copied along with the size delta of -20.
  EXPECT_EQ(copied->Size(), Vector2(380, 48));
}

TEST_F(RectTransformTest, DrivenPropertiesAreARecordThatClears) {
  RectTransform* r = MakeRect("R");
  {
    // The inner scope ends the tracker's life before the last check, which is what tests the
    // release on destruction.
    DrivenRectTransformTracker tracker;
    tracker.Add(r, r, DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::PivotX);
    EXPECT_EQ(r->DrivenBy(), r);
    EXPECT_EQ(r->DrivenProperties() & DrivenTransformProperties::PivotX, DrivenTransformProperties::PivotX);
    tracker.Clear();
    EXPECT_EQ(r->DrivenProperties(), DrivenTransformProperties::None);
    // Recorded again after Clear, so the destructor has something left to release.
    tracker.Add(r, r, DrivenTransformProperties::AnchoredPosition);
  }
  EXPECT_EQ(r->DrivenBy(), nullptr);  // released with the tracker
}

}  // namespace
