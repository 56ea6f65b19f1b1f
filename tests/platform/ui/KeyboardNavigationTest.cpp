/*
 * Checks how the keyboard moves the focus between controls with Tab and the arrows, and how Return
 * uses the focused one. The tests place controls on a canvas, run a frame and then send keys
 * through Press, which runs a further frame to handle them. KeyboardNavigation::Current() gives
 * the ordered controls and the focused one, and both are compared by object name. Buttons made by
 * MakeButton add their name to one clicked list, which tells a click from a mere change of focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Selectable.h"
#include "support/UIFixture.h"

using namespace Engine;

namespace {

// Takes the arrow keys while `taking` is set.
class ArrowUser : public Component {
 public:
  // Read through the callback given to TakeArrowKeys, so a change takes effect at the next key
  // without registering again.
  bool taking = true;
};

class KeyboardNavigationTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    canvas = MakeCanvas();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // A button with its picture at [x, x + w] x [y, y + h] of the 1000 x 800 screen (y up).
  Button* MakeButton(const std::string& name, float x, float y, float w = 80, float h = 40) {
    // Zero anchors and pivot make (x, y) the lower-left corner. A larger y is nearer the top and
    // so comes earlier in the reading order.
    RectTransform* rect = MakeRect(name, canvas, {0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h});
    rect->gameObject().AddComponent<Image>();
    auto* button = rect->gameObject().AddComponent<Button>();
    // The name is captured as a copy, because the parameter is a reference and the click comes
    // long after this call has returned.
    button->onClick.Add([this, name] { clicked.push_back(name); });
    return button;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (Selectable* s : KeyboardNavigation::Current().Controls()) names.push_back(s->gameObject().Name());
    return names;
  }
  // No focus reads as an empty string, so tests can compare it like a name.
  std::string FocusedName() {
    Selectable* s = KeyboardNavigation::Current().Focused();
    return s ? s->gameObject().Name() : std::string();
  }
  void Press(KeyCode key) {
    Input().KeyPress(key);
    Frames(1);
  }

  RectTransform* canvas = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(KeyboardNavigationTest, ControlsFollowTheReadingOrderAndOnlyThoseAPointerCouldPress) {
  // A top row whose buttons sit at slightly different heights, a column at the left below it,
  // and controls no pointer reaches.
  MakeButton("TopRight", 800, 740);
  MakeButton("TopLeft", 100, 745);
  // The three top buttons overlap in height (745 to 785, 735 to 765 and 740 to 780). They are
  // expected as one row ordered by x, not sorted by their differing y.
  MakeButton("TopMiddle", 450, 735, 80, 30);
  MakeButton("Column1", 10, 600);
  MakeButton("Column0", 10, 650);
  // Spans 645 to 695, which overlaps Column0 (650 to 690) but not Column1 (600 to 640), so it is
  // expected between those two.
  MakeButton("Beside", 200, 645, 80, 50);
  MakeButton("Disabled", 600, 300)->SetInteractable(false);
  MakeButton("Hidden", 600, 200)->gameObject().SetActive(false);
  MakeButton("OffScreen", 1200, 300);
  MakeButton("Covered", 300, 100);
  // Created after Covered and thus drawn over it: 250 to 450 by 50 to 200 hides the whole button
  // at 300 to 380 by 100 to 140. The cover has a picture but no control, so it isn't in the order
  // either.
  RectTransform* cover = MakeRect("Cover", canvas, {0, 0}, {0, 0}, {0, 0}, {250, 50}, {200, 150});
  cover->gameObject().AddComponent<Image>();
  RectTransform* group = MakeRect("Group", canvas, {0, 0}, {0, 0}, {0, 0}, {700, 50}, {200, 100});
  // The flag of the group holds for the controls below it, so InGroup is left out although its own
  // button is interactable.
  group->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
  auto* inGroup = MakeRect("InGroup", group, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {80, 40});
  inGroup->gameObject().AddComponent<Image>();
  inGroup->gameObject().AddComponent<Button>();
  Frames(1);

  EXPECT_EQ(Order(), (std::vector<std::string>{"TopLeft", "TopMiddle", "TopRight", "Column0", "Beside", "Column1"}));
}

TEST_F(KeyboardNavigationTest, TheControlsOfTheCanvasOnTopComeFirst) {
  MakeButton("Below", 100, 100);
  RectTransform* top = MakeCanvas("Top");
  top->gameObject().GetComponent<Canvas>()->SetSortingOrder(5);
  // At y 50 this button is lower on the screen than both others, so nothing but the sorting order
  // of its canvas can put it first.
  RectTransform* rect = MakeRect("Over", top, {0, 0}, {0, 0}, {0, 0}, {500, 50}, {80, 40});
  rect->gameObject().AddComponent<Image>();
  rect->gameObject().AddComponent<Button>();
  MakeButton("Above", 100, 700);
  Frames(1);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Over", "Above", "Below"}));
}

TEST_F(KeyboardNavigationTest, TabStepsAroundShiftTabBackAndEnterClicks) {
  MakeButton("A", 100, 700);
  MakeButton("B", 300, 700);
  MakeButton("C", 100, 500);
  Frames(1);
  EXPECT_EQ(FocusedName(), "");
  Press(KeyCode::Tab);
  EXPECT_EQ(FocusedName(), "A");
  Press(KeyCode::Tab);
  Press(KeyCode::Tab);
  EXPECT_EQ(FocusedName(), "C");
  Press(KeyCode::Tab);
  EXPECT_EQ(FocusedName(), "A") << "wraps around";
  // Shift stays down for both steps back. The first goes from A round the start of the list to C.
  Input().KeyDown(KeyCode::LeftShift);
  Press(KeyCode::Tab);
  EXPECT_EQ(FocusedName(), "C");
  Press(KeyCode::Tab);
  EXPECT_EQ(FocusedName(), "B");
  Input().KeyUp(KeyCode::LeftShift);
  Press(KeyCode::Return);
  // B was clicked once, and moving the focus over the other buttons clicked nothing.
  EXPECT_EQ(clicked, std::vector<std::string>{"B"});
}

TEST_F(KeyboardNavigationTest, ArrowsMoveToTheNearestControlInTheirDirection) {
  // Centre   Right (far but level)   RightUp (near, off the line)
  MakeButton("Centre", 400, 400);
  MakeButton("Right", 700, 400);
  MakeButton("RightUp", 520, 560);
  MakeButton("Below", 400, 200);
  Frames(1);
  // Without a focus an arrow has no starting point, so its direction doesn't matter: Down picks
  // RightUp, the highest button.
  KeyboardNavigation::Current().Focus(nullptr);
  Press(KeyCode::DownArrow);
  EXPECT_EQ(FocusedName(), "RightUp") << "without a focus the first control in reading order";
  struct Case {
    const char* from;
    KeyCode key;
    const char* to;
  };
  // Seen from Centre, RightUp is 200 px away (120 across, 160 up) and Right is 300 px away but
  // level. The right arrow must still choose Right, so being off the line has to count against a
  // control, not distance alone.
  const Case cases[] = {
      {"Centre", KeyCode::RightArrow, "Right"}, {"Centre", KeyCode::DownArrow, "Below"},
      {"Centre", KeyCode::UpArrow, "RightUp"},  {"Right", KeyCode::LeftArrow, "Centre"},
      {"Centre", KeyCode::LeftArrow, "Centre"},  // nothing to the left: the focus stays
  };
  for (const Case& c : cases) {
    // Each case sets its own starting focus, so none depends on where the one before it ended.
    for (Selectable* s : KeyboardNavigation::Current().Controls())
      if (s->gameObject().Name() == c.from) KeyboardNavigation::Current().Focus(s);
    Press(c.key);
    EXPECT_EQ(FocusedName(), c.to) << c.from;
  }
}

TEST_F(KeyboardNavigationTest, AComponentThatTakesTheArrowsLeavesTheFocusToTab) {
  MakeButton("A", 100, 700);
  MakeButton("B", 100, 500);
  auto* user = GameObject::Create("Page")->AddComponent<ArrowUser>();
  // The callback is asked while the owner is active. It holds back the arrows alone, so Tab still
  // moves the focus.
  KeyboardNavigation::TakeArrowKeys(*user, [user] { return user->taking; });
  Frames(1);
  Press(KeyCode::Tab);
  Press(KeyCode::DownArrow);
  EXPECT_EQ(FocusedName(), "A");
  Press(KeyCode::Tab);
  EXPECT_EQ(FocusedName(), "B");
  user->taking = false;
  Press(KeyCode::UpArrow);
  EXPECT_EQ(FocusedName(), "A");
  user->taking = true;
  // The callback says true again by now, so the inactive object is the one reason why the arrow
  // moves the focus.
  user->gameObject().SetActive(false);
  Press(KeyCode::DownArrow);
  EXPECT_EQ(FocusedName(), "B") << "an inactive owner takes nothing";
}

TEST_F(KeyboardNavigationTest, EnterSelectsATextEntryWhichThenKeepsTheKeys) {
  RectTransform* rect = MakeRect("Name", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 700}, {200, 40});
  rect->gameObject().AddComponent<Image>();
  auto* field = rect->gameObject().AddComponent<InputField>();
  MakeButton("Ok", 100, 500);
  Frames(1);
  Press(KeyCode::Tab);
  Press(KeyCode::Return);
  ASSERT_TRUE(field->IsFocused());
  Input().KeyPress(KeyCode::A);  // a keyboard sends the key and its text
  Input().Text("a");
  Frames(1);
  // While the field is being edited Tab and the arrows stay with it, so the focus remains on Name
  // and the text stays as typed.
  Press(KeyCode::Tab);
  Press(KeyCode::DownArrow);
  EXPECT_EQ(FocusedName(), "Name");
  EXPECT_EQ(field->GetText(), "a");
  Press(KeyCode::Return);  // ends the edit
  EXPECT_FALSE(field->IsFocused());
  Press(KeyCode::Tab);
  EXPECT_EQ(FocusedName(), "Ok");
  EXPECT_TRUE(clicked.empty());
}

TEST_F(KeyboardNavigationTest, TheRingSurroundsTheFocusedControlUntilAPointerPress) {
  MakeButton("A", 100, 600, 120, 50);
  Frames(1);
  EXPECT_EQ(KeyboardNavigation::Current().RingRect(), Rect());
  Press(KeyCode::Tab);
  // The button covers 100 to 220 by 600 to 650. The ring has to lie outside it on all four sides
  // and still add less than 20 to its width.
  const Rect ring = KeyboardNavigation::Current().RingRect();
  EXPECT_LT(ring.XMin(), 100);
  EXPECT_LT(ring.YMin(), 600);
  EXPECT_GT(ring.XMax(), 220);
  EXPECT_GT(ring.YMax(), 650);
  EXPECT_LT(ring.Width(), 120 + 20) << "a thin frame";
  // Pressed on an empty spot: this drops the keyboard focus, and the ring with it, without
  // clicking the button.
  Input().PointerDown(0, {800, 100});
  Frames(1);
  Input().PointerUp(0, {800, 100});
  Frames(1);
  EXPECT_EQ(FocusedName(), "");
  EXPECT_EQ(KeyboardNavigation::Current().RingRect(), Rect());
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
