/*
 * Drives a draggable UI part over drop targets, and nested scroll views, with queued mouse or
 * touch input that takes effect as frames run. The part's callbacks and the targets' callbacks
 * write into one shared log, so a comparison checks both which events came and their order, and
 * taking the log empties it for the next step. Targets have to be created and then handed to the
 * part as a list before the press that should find them. The last test stands apart: it builds its
 * own world from a scene file and checks references instead of input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "stagetools/ui/dragdrop/DragAndDropObject.h"
#include "stagetools/ui/dragdrop/DragAndDropTarget.h"
#include "stagetools/ui/dragdrop/DragForwarding.h"
#include "support/UIFixture.h"

using namespace Engine;
using namespace StageTools::UI;
using Engine::Testing::VectorNear;

namespace {

// A 100 x 100 draggable part at (50, 50) (its pivot at the centre) and targets on a
// 1000 x 800 overlay canvas; events are written as "Event:target".
class DragAndDropTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Build();
  }
  // Kept apart from SetUp so that a test can replace the world and build the scene again; that
  // renews `canvas` and `part`, which would otherwise refer to objects of the old world.
  void Build() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = MakeCanvas();
    // Both anchors are at the canvas corner, so with a scale of 1 the anchored position reads
    // directly as screen pixels and can be compared with the pointer.
    RectTransform* rect = MakeRect("Part", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {100, 100});
    rect->gameObject().AddComponent<Image>();
    part = rect->gameObject().AddComponent<DragAndDropObject>();
    part->DragStart.Add([this](DragAndDropObject*) { log.push_back("DragStart"); });
    part->DragEnd.Add([this](DragAndDropObject*) { log.push_back("DragEnd"); });
    part->DragOver.Add([this](DragAndDropTarget* t, DragAndDropObject*) { log.push_back("DragOver:" + Name(t)); });
    part->DragOut.Add([this](DragAndDropTarget* t, DragAndDropObject*) { log.push_back("DragOut:" + Name(t)); });
    part->Drop.Add([this](DragAndDropTarget* t, DragAndDropObject*) { log.push_back("Drop:" + Name(t)); });
  }
  // A drop outside the targets passes a null target, which is written as "none".
  static std::string Name(const DragAndDropTarget* t) { return t ? t->gameObject().Name() : "none"; }
  DragAndDropTarget* Target(const std::string& name, float x, float y, float w, float h) {
    // Callers give the lower-left corner, but the rect is placed by its central pivot: (300, 0)
    // with size 200 x 200 is placed at (400, 100).
    RectTransform* rect = MakeRect(name, canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {x + w / 2, y + h / 2}, {w, h});
    auto* target = rect->gameObject().AddComponent<DragAndDropTarget>();
    target->Drop.Add([this](DragAndDropTarget* t, DragAndDropObject*) { log.push_back("target Drop:" + Name(t)); });
    target->DragOver.Add([this](DragAndDropTarget* t, DragAndDropObject*) { log.push_back("target Over:" + Name(t)); });
    target->DragOut.Add([this](DragAndDropTarget* t, DragAndDropObject*) { log.push_back("target Out:" + Name(t)); });
    return target;
  }
  // The order of the list matters: where targets overlap, the part picks the earlier one.
  void Targets(std::vector<DragAndDropTarget*> targets) {
    part->SetDragAndDropTargets(std::vector<Ref<DragAndDropTarget>>(targets.begin(), targets.end()));
  }
  void MouseTo(Vector2 p) {
    Input().PointerMove(p);
    Frames(1);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  Vector2 PartPosition() const { return RectTransformOf(*part)->AnchoredPosition(); }

  RectTransform* canvas = nullptr;
  DragAndDropObject* part = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(DragAndDropTest, CoverTracksTheTargetUnderThePointerAndDropsOnIt) {
  DragAndDropTarget* a = Target("A", 300, 0, 200, 200);
  DragAndDropTarget* b = Target("B", 400, 100, 200, 200);  // overlaps A: the earlier one wins
  Targets({a, b});
  Input().PointerDown(0, {50, 50});
  Frames(1);
  EXPECT_EQ(Take(), (Log{"DragStart"}));
  MouseTo({350, 50});
  EXPECT_TRUE(VectorNear(PartPosition(), Vector2(350, 50), 1e-4f));
  // A covers 300 to 500 by 0 to 200 and B covers 400 to 600 by 100 to 300. This point lies in
  // both, so A stays current and no event is logged.
  MouseTo({450, 150});  // inside both
  MouseTo({550, 250});  // inside B only
  // The old target is left before the new one is entered, and for each change the part's own event
  // precedes the target's.
  EXPECT_EQ(Take(), (Log{"DragOver:A", "target Over:A", "DragOut:A", "target Out:A", "DragOver:B", "target Over:B"}));
  Input().PointerUp(0, {550, 250});
  Frames(1);
  // DragEnd precedes Drop, so a DragEnd handler runs before any target has heard of the drop.
  EXPECT_EQ(Take(), (Log{"DragEnd", "Drop:B", "target Drop:B"}));
  EXPECT_EQ(part->CurrentDragAndDropTarget(), nullptr);
  MouseTo({700, 700});  // no longer follows
  EXPECT_TRUE(VectorNear(PartPosition(), Vector2(550, 250), 1e-4f));
}

TEST_F(DragAndDropTest, ReleasingOutsideEveryTargetDropsOnNone) {
  Targets({Target("A", 300, 0, 200, 200)});
  Input().PointerDown(0, {50, 50});
  Frames(1);
  // At x = 60 the pointer is left of A, which begins at 300, so no DragOver is expected.
  MouseTo({60, 400});
  Input().PointerUp(0, {60, 400});
  Frames(1);
  EXPECT_EQ(Take(), (Log{"DragStart", "DragEnd", "Drop:none"}));
}

TEST_F(DragAndDropTest, NearestPicksTheClosestPivotUnlessTheCancelAreaIsCloser) {
  DragAndDropTarget* a = Target("A", 300, 0, 100, 100);   // pivot (350, 50)
  DragAndDropTarget* b = Target("B", 600, 0, 100, 100);   // pivot (650, 50)
  Targets({a, b});
  part->selectionType = DragAndDropObject::SelectionType::Nearest;
  RectTransform* cancel = MakeRect("Cancel", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 600}, {100, 100});
  part->cancelRectTransform = cancel;
  Input().PointerDown(0, {50, 50});
  Frames(1);
  // The press alone selects a target, before any move: A's pivot is 300 away, the cancel area's
  // 550 and B's 600.
  EXPECT_EQ(part->CurrentDragAndDropTarget(), a);  // even far away, the nearest one
  MouseTo({600, 60});
  EXPECT_EQ(part->CurrentDragAndDropTarget(), b);
  // The cancel area's pivot at (50, 600) is about 112 away, A's about 515. The cancel area wins
  // although the point lies outside its rect, because pivots are compared and not areas.
  MouseTo({100, 500});  // nearer to the cancel area's pivot than to A
  EXPECT_EQ(part->CurrentDragAndDropTarget(), nullptr);
  Input().PointerUp(0, {100, 500});
  Frames(1);
  EXPECT_EQ(Take(), (Log{"DragStart", "DragOver:A", "target Over:A", "DragOut:A", "target Out:A", "DragOver:B",
                         "target Over:B", "DragOut:B", "target Out:B", "DragEnd", "Drop:none"}));
}

TEST_F(DragAndDropTest, ALockedObjectNeitherMovesNorReports) {
  Targets({Target("A", 300, 0, 200, 200)});
  part->SetLocked(true);
  Input().PointerDown(0, {50, 50});
  Frames(1);
  MouseTo({350, 50});
  Input().PointerUp(0, {350, 50});
  Frames(1);
  EXPECT_EQ(Take(), Log{});
  // Compared without a tolerance, since a locked part must not be written to at all.
  EXPECT_EQ(PartPosition(), Vector2(50, 50));
}

TEST_F(DragAndDropTest, FollowsOnlyTheFingerThatStartedTheDrag) {
  PlatformConfig config;
  config.kind = RuntimePlatform::Android;
  config.screenWidth = 1000;
  config.screenHeight = 800;
  MakeWorld(config);
  // Has to follow MakeWorld, which replaces the world that SetUp built the part in.
  Build();
  Input().TouchBegin(4, {700, 700});  // a finger elsewhere
  Frames(1);
  Input().TouchBegin(9, {60, 40});
  Frames(1);
  Input().TouchMove(4, {900, 100});
  Input().TouchMove(9, {160, 90});
  Frames(1);
  // Finger 9 moved by (100, 50), taking the part from (50, 50) to (150, 100). The part keeps its
  // offset to the finger, which took hold at (60, 40), and ignores the large move of finger 4.
  EXPECT_TRUE(VectorNear(PartPosition(), Vector2(150, 100), 1e-4f));
  // Now only the other finger moves while the dragging one rests, so the part must stay put.
  Input().TouchMove(4, {500, 500});
  Frames(1);
  EXPECT_TRUE(VectorNear(PartPosition(), Vector2(150, 100), 1e-4f));
}

TEST_F(DragAndDropTest, PointerMovementIsDividedByTheWorldScale) {
  canvas->gameObject().GetComponent<Canvas>()->SetScaleFactor(2);
  Input().PointerDown(0, {100, 100});  // the part's centre in pixels
  Frames(1);
  MouseTo({300, 140});
  // The pointer travels (200, 40) pixels; at scale 2 that is (100, 20) canvas units, added to the
  // start at (50, 50).
  EXPECT_TRUE(VectorNear(PartPosition(), Vector2(150, 70), 1e-4f));
}

// An outer vertical scroll view with a nested horizontal one that forwards vertical drags.
TEST_F(DragAndDropTest, NestedScrollViewsForwardDragsOfOneDirection) {
  RectTransform* outerView = MakeRect("Outer", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 400});
  outerView->gameObject().AddComponent<Image>();
  // The content is 1200 high in a 400 high view, which leaves 800 to scroll. The nested view fills
  // the top 400, so a press in the outer view lands on the nested one first.
  RectTransform* outerContent = MakeRect("OuterContent", outerView, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 1200});
  auto* outer = outerView->gameObject().AddComponent<ScrollRect>();
  outer->SetContent(outerContent);
  outer->SetHorizontal(false);
  RectTransform* innerView = MakeRect("Inner", outerContent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 400});
  innerView->gameObject().AddComponent<Image>();
  RectTransform* innerContent = MakeRect("InnerContent", innerView, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1800, 400});
  auto* inner = innerView->gameObject().AddComponent<ScrollRect>();
  inner->SetContent(innerContent);
  inner->SetVertical(false);
  auto* forwarding = innerView->gameObject().AddComponent<DragForwarding>();
  forwarding->forwardDirection = ScrollDirection::Vertical;
  Frames(1);

  // Horizontal: stays in the nested view.
  Input().PointerDown(0, {400, 300});
  Frames(1);
  MouseTo({370, 302});
  MouseTo({300, 302});
  EXPECT_FALSE(forwarding->Forwarding());
  // The result is -70 and not -100: the first move, from 400 to 370, only starts the drag, and the
  // content follows the travel after it, from 370 to 300.
  EXPECT_NEAR(innerContent->AnchoredPosition().x, -70, 1e-3f);
  EXPECT_EQ(outerContent->AnchoredPosition().y, 0);
  Input().PointerUp(0, {300, 302});
  Frames(1);
  // Stops any movement left over from the first drag, so that the position read next does not
  // drift during the second.
  inner->StopMovement();

  // Vertical: the parent scrolls, the nested view keeps still.
  const float innerX = innerContent->AnchoredPosition().x;
  Input().PointerDown(0, {400, 200});
  Frames(1);
  MouseTo({401, 230});
  MouseTo({402, 330});
  EXPECT_TRUE(forwarding->Forwarding());
  // The nested view is switched off while its drag is forwarded, which is why the slight sideways
  // travel leaves its content exactly where it was. Release must switch it on again, as checked
  // below.
  EXPECT_FALSE(inner->Enabled());
  // Again only the travel after the first move counts, from 230 to 330.
  EXPECT_NEAR(outerContent->AnchoredPosition().y, 100, 1e-3f);
  EXPECT_EQ(innerContent->AnchoredPosition().x, innerX);
  Input().PointerUp(0, {402, 330});
  Frames(1);
  EXPECT_TRUE(inner->Enabled());
  // The forwarded drag has to end on the parent too, or it would still count as dragging after the
  // release.
  EXPECT_FALSE(outer->Dragging());
}

}  // namespace

// A list of references set through a property keeps the resolved targets (they are resolved after
// the whole file is built, into storage that lives until then).
TEST(DragAndDropContentTest, TargetsNamedInASceneFileAreResolved) {
  TempFolder dir;
  // The part comes first and names objects that appear later in the file, so its references cannot
  // be resolved while it is being read.
  dir.Write("content/scenes/Pump.json", R"({"objects": [
    {"name": "Part", "components": [{"type": "DragAndDropObject", "dragAndDropTargets": ["Place 1", "Place 2"]}]},
    {"name": "Place 1", "components": [{"type": "DragAndDropTarget"}]},
    {"name": "Place 2", "components": [{"type": "DragAndDropTarget"}]}]})");
  PlatformConfig config;
  config.contentDir = (dir.Path() / "content").string();
  config.dataDir = (dir.Path() / "data").string();
  // Declared after `dir` and therefore destroyed before it, so the folder outlasts the world that
  // reads from it.
  World world(config);
  ASSERT_TRUE(world.LoadScene("Pump"));
  auto* part = world.Find("Part")->GetComponent<DragAndDropObject>();
  // The list is optional; asserting it here, and its size below, stops the test before an empty
  // optional or a missing element is read.
  ASSERT_TRUE(part->DragAndDropTargets().has_value());
  const auto& targets = *part->DragAndDropTargets();
  ASSERT_EQ(targets.size(), 2u);
  // The scene file names objects, but the references must hold the DragAndDropTarget components on
  // them, in the order of the list.
  EXPECT_EQ(targets[0].Get(), world.Find("Place 1")->GetComponent<DragAndDropTarget>());
  EXPECT_EQ(targets[1].Get(), world.Find("Place 2")->GetComponent<DragAndDropTarget>());
}
