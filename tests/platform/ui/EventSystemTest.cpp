/*
 * Feeds simulated mouse and touch input to an EventSystem and checks which objects hear which
 * pointer events, and in what order. Box places rectangles that raycasts can hit, and Record
 * attaches a Recorder that appends to the fixture's one shared log. Press, Move and Release each
 * send one input and then run a frame, since the events are compared after that frame has handled
 * them. Take returns the log and empties it, so an expectation covers just what happened since the
 * previous Take. The tests with touches make an Android world first and assign canvas and events
 * anew before they use them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UIFixture.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

using namespace Engine;

namespace {

// Writes "name:event" for every pointer event it receives.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
 public:
  // Not owned: it points at the fixture's log. Record sets it right after adding the component,
  // and it must be set before the first event, because Write uses it without a null check.
  std::vector<std::string>* log = nullptr;
  // Take does not empty this, so it holds the ids of all events since the recorder was added.
  std::vector<int> pointerIds;
  int lastClickCount = 0;
  // Logs the name of the object whose handler ran, not of the object that was hit. This makes
  // bubbling visible: a press on Icon is written as Panel:down.
  void Write(const char* event, const PointerEventData& e) {
    log->push_back(gameObject().Name() + ":" + event);
    pointerIds.push_back(e.pointerId);
  }
  void OnPointerEnter(PointerEventData& e) override { Write("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Write("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Write("down", e); }
  void OnPointerUp(PointerEventData& e) override { Write("up", e); }
  void OnPointerClick(PointerEventData& e) override {
    // The click count isn't part of the logged text, so it is kept here for the double-click test.
    lastClickCount = e.clickCount;
    Write("click", e);
  }
  void OnInitializePotentialDrag(PointerEventData& e) override { Write("init", e); }
  void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
  void OnDrag(PointerEventData& e) override { Write("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Write("end", e); }
  void OnDrop(PointerEventData& e) override { Write("drop", e); }
  void OnScroll(PointerEventData& e) override { Write("scroll", e); }
};

// Only takes clicks.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    canvas = MakeCanvas();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // A raycast target at [x, x + w] x [y, y + h] on the screen.
  RectTransform* Box(const std::string& name, RectTransform* parent, float x, float y, float w, float h) {
    // With zero anchors and pivot the rect's position is its lower-left corner. The world position
    // set next replaces the zero anchored position, so even a nested box is given in screen
    // coordinates, the same ones the pointer uses.
    RectTransform* r = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {w, h});
    r->SetPosition({x, y, 0});
    r->gameObject().AddComponent<Image>();
    return r;
  }
  Recorder* Record(RectTransform* r) {
    auto* recorder = r->gameObject().AddComponent<Recorder>();
    // All recorders of a test write to one log, so the order of events between different objects
    // can be compared too.
    recorder->log = &log;
    return recorder;
  }
  void Move(Vector2 p) {
    Input().PointerMove(p);
    Frames(1);
  }
  void Press(Vector2 p) {
    // The press carries its own position, so a test needn't move there first: the enter then comes
    // in the same frame, ahead of the down.
    Input().PointerDown(0, p);
    Frames(1);
  }
  void Release(Vector2 p) {
    Input().PointerUp(0, p);
    Frames(1);
  }
  // The exchange leaves an empty vector behind. Tests also call this and drop the result, to skip
  // events that led up to the step they check.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  RectTransform* canvas = nullptr;
  EventSystem* events = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A hit on Icon climbs to Panel, the nearest ancestor with a handler. Hovering follows the
// hierarchy as well: a pointer over Icon is also inside Panel, so going from one to the other
// gives neither an exit nor a second enter.
TEST_F(EventSystemTest, ClickBubblesToTheNearestHandlerAndHoverEntersOnce) {
  RectTransform* panel = Box("Panel", canvas, 0, 0, 500, 500);
  Box("Icon", panel, 100, 100, 100, 100);  // no handlers of its own
  Record(panel);
  Move({150, 150});
  EXPECT_EQ(Take(), (Log{"Panel:enter"}));
  Press({150, 150});
  // Panel handles drags, so the press also announces a possible drag, before anything has moved.
  EXPECT_EQ(Take(), (Log{"Panel:down", "Panel:init"}));
  Release({150, 150});
  EXPECT_EQ(Take(), (Log{"Panel:up", "Panel:click"}));
  Move({300, 300});  // from the icon to the panel itself: still inside the panel
  EXPECT_EQ(Take(), Log{});
  Move({700, 700});
  EXPECT_EQ(Take(), (Log{"Panel:exit"}));
  // A release elsewhere is no click.
  Move({150, 150});
  Press({150, 150});
  Take();
  // Sent without a Move before it, so the pointer jumps far past the drag threshold and lets go
  // within one frame. The pressed object still gets its up, no drag begins, and the exit follows
  // the up.
  Input().PointerUp(0, {700, 700});
  Frames(1);
  EXPECT_EQ(Take(), (Log{"Panel:up", "Panel:exit"}));
}

// A click needs the press and the release to lead to the same object. Here they lead to two
// different ones, so neither gets it, not even Panel, which handles clicks as well and did take
// the press.
TEST_F(EventSystemTest, AClickHandlerBelowThePressedObjectGetsNoClick) {
  RectTransform* panel = Box("Panel", canvas, 0, 0, 500, 500);
  RectTransform* item = Box("Item", panel, 100, 100, 100, 100);
  Record(panel);
  auto* clicks = item->gameObject().AddComponent<ClickOnly>();
  Press({150, 150});
  Release({150, 150});
  // The press went to the panel (nearest pointer-down handler), the release's click handler is the item.
  EXPECT_EQ(clicks->clicks, 0);
  EXPECT_EQ(Take(), (Log{"Panel:enter", "Panel:down", "Panel:init", "Panel:up"}));
}

TEST_F(EventSystemTest, DragBeginsOnlyPastTheThresholdAndCancelsTheClick) {
  RectTransform* list = Box("List", canvas, 0, 0, 500, 500);
  RectTransform* button = Box("Button", list, 100, 100, 100, 100);
  Record(list);
  int clicks = 0;
  // The Button takes presses and clicks for itself, which is why the list's log below holds no
  // down, up or click.
  button->gameObject().AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  // The button has no drag handler: drags go to the list, presses and clicks to the button.
  Press({150, 150});
  Move({157, 150});  // 7 px: below the default threshold of 10
  Release({157, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Take(), (Log{"List:enter", "List:init"}));

  Press({150, 150});
  // 9 px is still a press. The next move reaches exactly 10 px and begins the drag, so the
  // threshold itself already counts.
  Move({150, 159});
  EXPECT_EQ(Take(), (Log{"List:init"}));
  Move({150, 160});  // 10 px: the drag begins
  EXPECT_EQ(Take(), (Log{"List:begin", "List:drag"}));
  Move({150, 150});  // back over the press position: still dragging
  Release({150, 150});
  EXPECT_EQ(clicks, 1);
  // The list is both the dragged object and the drop handler under the pointer, so it gets a drop
  // from itself. The release is over the pressed button, yet clicks stays at 1 because a drag had
  // begun.
  EXPECT_EQ(Take(), (Log{"List:drag", "List:drop", "List:end"}));

  // With the threshold at 32 a move of 30 px is no drag. The button reaches from 100 to 200, so
  // the release at 180 is still on it and clicks.
  events->SetPixelDragThreshold(32);
  Press({150, 150});
  Move({180, 150});
  Release({180, 150});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Take(), (Log{"List:init"}));
}

// One object is pressed, dragged and released here. The card reaches from 100 to 300, so the
// pointer never leaves it, and the drag alone is what keeps the click away. The up still arrives,
// before the drop and the end.
TEST_F(EventSystemTest, ADragOnTheClickHandlerItselfAlsoCancelsTheClick) {
  RectTransform* card = Box("Card", canvas, 100, 100, 200, 200);
  Record(card);
  Press({150, 150});
  Move({200, 150});
  Release({200, 150});
  EXPECT_EQ(Take(), (Log{"Card:enter", "Card:down", "Card:init", "Card:begin", "Card:drag", "Card:up", "Card:drop",
                         "Card:end"}));
}

TEST_F(EventSystemTest, DropGoesToTheHandlerUnderThePointerBeforeEndDrag) {
  RectTransform* source = Box("Source", canvas, 0, 0, 100, 100);
  RectTransform* target = Box("Target", canvas, 400, 0, 100, 100);
  Record(source);
  Record(target);
  Press({50, 50});
  // One frame both changes the hovered object and passes the threshold. The hover is brought up to
  // date first, so the exit and enter precede the begin. The drag events go to Source, where the
  // press was, though the pointer is now over Target.
  Move({450, 50});
  // The up and the end belong to the object that was pressed and dragged, the drop to the one
  // under the pointer. The drop comes first, so the target has handled it before the source hears
  // that the drag is over.
  Release({450, 50});
  EXPECT_EQ(Take(), (Log{"Source:enter", "Source:down", "Source:init", "Source:exit", "Target:enter", "Source:begin",
                         "Source:drag", "Source:up", "Target:drop", "Source:end"}));
}

TEST_F(EventSystemTest, ADisabledDispatcherDeliversNothingAndReleasesItsPointers) {
  RectTransform* panel = Box("Panel", canvas, 0, 0, 500, 500);
  Record(panel);
  // Disabling takes the dispatcher out of Current, and enabling it again further down puts the
  // same one back.
  events->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  Press({150, 150});
  Release({150, 150});
  EXPECT_EQ(Take(), Log{});
  events->SetEnabled(true);
  EXPECT_EQ(EventSystem::Current(), events);
  Press({150, 150});
  // 50 px begins a drag, so the pointer now has a press, a drag and a hover to let go of when the
  // dispatcher is disabled.
  Move({150, 200});
  Take();
  // Disabled in the middle of a drag: the drag ends without a click or a drop.
  events->SetEnabled(false);
  // No frame has run since SetEnabled, so the up, end and exit are sent from within that call.
  EXPECT_EQ(Take(), (Log{"Panel:up", "Panel:end", "Panel:exit"}));
  // The real release comes while the dispatcher is off and the pointer has already been let go, so
  // no second up follows.
  Release({150, 200});
  EXPECT_EQ(Take(), Log{});
}

// Two fingers lift in the same frame, and the click of the first switches the dispatcher off while
// the second is still waiting its turn. The second must be let go without a click.
TEST_F(EventSystemTest, AHandlerThatDisablesTheDispatcherStopsTheRestOfTheFrame) {
  PlatformConfig config;
  config.kind = RuntimePlatform::Android;
  config.screenWidth = 1000;
  config.screenHeight = 800;
  // This world takes the place of the one from SetUp, so the canvas and the dispatcher have to be
  // created again in it.
  MakeWorld(config);
  canvas = MakeCanvas();
  events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  auto* first = Box("First", canvas, 0, 0, 400, 400)->gameObject().AddComponent<Button>();
  auto* second = Box("Second", canvas, 500, 0, 400, 400)->gameObject().AddComponent<Button>();
  int secondClicks = 0;
  first->onClick.Add([&] { events->SetEnabled(false); });
  second->onClick.Add([&] { ++secondClicks; });
  Input().TouchBegin(1, {100, 100});
  Input().TouchBegin(2, {600, 100});
  // Both presses are handled here, while the dispatcher is still on, so each button is down before
  // the fingers lift.
  Frames(1);
  Input().TouchEnd(1, {100, 100});
  Input().TouchEnd(2, {600, 100});
  Frames(1);
  EXPECT_FALSE(events->Enabled());
  EXPECT_EQ(secondClicks, 0);
  EXPECT_EQ(events->PointerData(2), nullptr);
  // The second button was released (pointer up), so it is not left pressed.
  EXPECT_NE(second->CurrentSelectionState(), Selectable::SelectionState::Pressed);
}

TEST_F(EventSystemTest, TouchesArePointersOfTheirOwnFingerIds) {
  PlatformConfig config;
  config.kind = RuntimePlatform::Android;
  config.screenWidth = 1000;
  config.screenHeight = 800;
  MakeWorld(config);
  canvas = MakeCanvas();
  events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  RectTransform* left = Box("Left", canvas, 0, 0, 400, 400);
  RectTransform* right = Box("Right", canvas, 500, 0, 400, 400);
  Recorder* l = Record(left);
  Recorder* r = Record(right);
  // The ids 3 and 7 don't match the order of the touches, so a lookup by position instead of by
  // finger id would fail the checks below.
  Input().TouchBegin(3, {100, 100});
  Input().TouchBegin(7, {600, 100});
  Frames(1);
  // The first finger's events are complete before the second one's begin.
  EXPECT_EQ(Take(), (Log{"Left:enter", "Left:down", "Left:init", "Right:enter", "Right:down", "Right:init"}));
  EXPECT_TRUE(events->IsPointerOverGameObject(3));
  EXPECT_FALSE(events->IsPointerOverGameObject(EventSystem::MouseLeftId));
  // The 40 px move makes a drag of finger 7 alone. Finger 3 stays where it is, so it ends in a
  // click, while Right ends with a drop and no click.
  Input().TouchMove(7, {640, 100});
  Frames(1);
  Input().TouchEnd(3, {100, 100});
  Input().TouchEnd(7, {640, 100});
  Frames(1);
  // A lifted finger no longer hovers, so an exit closes each release. The mouse tests show no such
  // exit, because the mouse stays over the object.
  EXPECT_EQ(Take(), (Log{"Right:begin", "Right:drag", "Left:up", "Left:click", "Left:exit", "Right:up", "Right:drop",
                         "Right:end", "Right:exit"}));
  // Left's six events are enter, down, init, up, click and exit, and each carries finger 3.
  EXPECT_EQ(l->pointerIds, (std::vector<int>{3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(r->pointerIds.front(), 7);
  EXPECT_EQ(events->PointerData(3), nullptr);  // forgotten on release
}

TEST_F(EventSystemTest, RaycastAllListsHitsTopmostFirstAndRespectsGroupsTargetsAndMasks) {
  Box("Back", canvas, 0, 0, 500, 500);
  RectTransform* front = Box("Front", canvas, 0, 0, 300, 300);
  RectTransform* frontChild = Box("FrontChild", front, 0, 0, 100, 100);
  RectTransform* overlay = MakeCanvas("Overlay");
  // The higher sorting order puts this canvas above the first one, so its box leads the list.
  overlay->gameObject().GetComponent<Canvas>()->SetSortingOrder(5);
  RectTransform* top = Box("Top", overlay, 0, 0, 50, 50);
  const auto names = [&](Vector2 p) {
    std::vector<std::string> out;
    for (const RaycastResult& hit : events->RaycastAll(p)) out.push_back(hit.gameObject->Name());
    return out;
  };
  // Within one canvas a child lies over its parent, and a later sibling over an earlier one:
  // FrontChild, then Front, then Back.
  EXPECT_EQ(names({10, 10}), (Log{"Top", "FrontChild", "Front", "Back"}));
  EXPECT_EQ(names({200, 200}), (Log{"Front", "Back"}));
  top->gameObject().GetComponent<Image>()->SetRaycastTarget(false);
  // The group takes Front and its child out of the raycast together, while the flag on Top affects
  // that one image. Back is what remains.
  front->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(names({10, 10}), (Log{"Back"}));
  // A mask clips what lies outside it.
  front->gameObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  front->gameObject().AddComponent<RectMask2D>();
  // The child now reaches to 400 but its masked parent only to 300. The point at 350 is inside the
  // child and outside the mask, so it hits Back alone, while at 250 all three are hit.
  frontChild->SetSizeDelta({400, 400});
  EXPECT_EQ(names({350, 350}), (Log{"Back"}));
  EXPECT_EQ(names({250, 250}), (Log{"FrontChild", "Front", "Back"}));
  Move({250, 250});
  EXPECT_TRUE(events->IsPointerOverGameObject());
  Move({900, 700});
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, APressSelectsAButtonAndAPressElsewhereClearsTheSelection) {
  RectTransform* buttonRect = Box("Ano", canvas, 100, 100, 100, 50);
  auto* button = buttonRect->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Box("Background", canvas, 400, 400, 100, 100);
  Press({150, 120});
  EXPECT_EQ(events->CurrentSelectedGameObject(), &buttonRect->gameObject());
  Release({150, 120});
  EXPECT_EQ(clicks, 1);
  // Background has nothing that can be selected, so pressing it clears the selection. That happens
  // on the press, as the check comes before the release.
  Press({450, 450});
  EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
  Release({450, 450});
  button->SetInteractable(false);
  Press({150, 120});
  Release({150, 120});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, QuickSecondClicksCountAndTheWheelScrollsTheElementUnderTheMouse) {
  RectTransform* panel = Box("Panel", canvas, 0, 0, 500, 500);
  Recorder* recorder = Record(panel);
  Press({10, 10});
  Release({10, 10});
  Press({10, 10});
  Release({10, 10});
  EXPECT_EQ(recorder->lastClickCount, 2);
  // Enough time passes in 30 frames for the next click to start a new count at 1 instead of
  // reaching 3.
  Frames(30);
  Press({10, 10});
  Release({10, 10});
  EXPECT_EQ(recorder->lastClickCount, 1);
  Take();
  // The wheel input has no position of its own. It goes to what lies under the last mouse
  // position, (10, 10).
  Input().Scroll(1);
  Frames(1);
  EXPECT_EQ(Take(), (Log{"Panel:scroll"}));
}

}  // namespace
