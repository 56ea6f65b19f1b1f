/*
 * Drives the interactive controls the way a user would and checks what they report. Pointer,
 * touch, key and text input is queued on the fixture's input, and a frame then lets the event
 * system pass it to the control under the pointer or in focus. Controls answer through callbacks,
 * which the tests record in lists so that both the number and the order of notifications are
 * checked. Values set from code are mostly checked without a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UIFixture.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace Engine;

namespace {

// Adds a canvas and an event system to the basic UI fixture, with helpers for making and clicking
// controls on that canvas.
class ControlsTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Start();
  }
  // Kept apart from SetUp because a test that replaces the world must call it again: canvas and
  // events would otherwise still point at objects made in the earlier world.
  void Start() {
    canvas = MakeCanvas();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // Anchors and pivot are zero, so the box covers x to x + w and y to y + h in the coordinates
  // that the pointer helpers take, as long as the canvas scale is 1.
  RectTransform* Box(const std::string& name, float x, float y, float w, float h) {
    RectTransform* r = MakeRect(name, canvas, {0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h});
    r->gameObject().AddComponent<Image>();
    return r;
  }
  // Press and release are both queued before the frame, so one frame has to handle the complete
  // click.
  void Click(Vector2 p) {
    Input().PointerDown(0, p);
    Input().PointerUp(0, p);
    Frames(1);
  }
  // Logs each notification as the name with "+" for on or "-" for off. The name is captured by
  // value because the callback runs long after this function has returned.
  Toggle* MakeToggle(const std::string& name, float x) {
    RectTransform* r = Box(name, x, 0, 50, 50);
    auto* toggle = r->gameObject().AddComponent<Toggle>();
    toggle->onValueChanged.Add([this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    return toggle;
  }

  RectTransform* canvas = nullptr;
  EventSystem* events = nullptr;
  std::vector<std::string> changes;
};

using Changes = std::vector<std::string>;

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndNotifiesOnlyRealChanges) {
  auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", 0);
  Toggle* b = MakeToggle("B", 100);
  Toggle* c = MakeToggle("C", 200);
  // Makes A the one that is on before the group exists for it, without leaving an entry in
  // changes.
  a->SetIsOnWithoutNotify(true);
  for (Toggle* t : {a, b, c}) t->SetGroup(group);  // joined at run time

  b->SetIsOn(true);
  EXPECT_EQ(changes, (Changes{"A-", "B+"}));  // the others first, inside the setter
  changes.clear();
  b->SetIsOn(true);
  // Refused because the group doesn't allow switching off, so there is no notification either.
  b->SetIsOn(false);  // the last one on stays on
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(changes, Changes{});
  Click({125, 25});  // clicking the one that is on changes nothing either
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(changes, Changes{});
  Click({225, 25});
  EXPECT_EQ(changes, (Changes{"B-", "C+"}));
  changes.clear();
  // The group rule still applies to a silent change: C goes off as well, and neither of them
  // notifies.
  a->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, Changes{});
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{a});

  group->SetAllowSwitchOff(true);
  a->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes, (Changes{"A-"}));
  // Leaving the group frees a toggle.
  c->SetGroup(nullptr);
  group->SetAllowSwitchOff(false);
  // B is still a member and may be on; C has left, so turning it on next must not switch B off.
  b->SetIsOn(true);
  c->SetIsOn(true);
  EXPECT_TRUE(b->IsOn());
  EXPECT_TRUE(c->IsOn());
}

TEST_F(ControlsTest, AGroupThatStartsWithNoToggleOnTurnsTheFirstOnAndTheCheckMarkFollows) {
  auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", 0);
  Toggle* b = MakeToggle("B", 100);
  auto* check = MakeRect("Check", RectTransformOf(*b))->gameObject().AddComponent<Image>();
  b->SetCheckGraphic(check);
  // The check mark is hidden through the alpha of its tint, not by deactivating its object.
  EXPECT_EQ(check->Tint().a, 0);
  a->SetGroup(group);
  b->SetGroup(group);
  // Joining turns nothing on by itself; the group picks its first toggle during this frame, and
  // that change does notify.
  Frames(1);
  EXPECT_TRUE(a->IsOn());
  EXPECT_EQ(changes, (Changes{"A+"}));
  b->SetIsOn(true);
  EXPECT_EQ(check->Tint().a, 1);
  EXPECT_EQ(check->GetColor().a, 1);  // the colour itself is untouched
}

TEST_F(ControlsTest, ButtonTintsItsGraphicByStateAndObeysCanvasGroups) {
  RectTransform* rect = Box("Button", 100, 100, 200, 50);
  auto* image = rect->gameObject().GetComponent<Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  auto* button = rect->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  const ColorBlock colors = button->Colors();
  EXPECT_EQ(image->Tint(), colors.normalColor);
  // Inside the button, which covers 100 to 300 across and 100 to 150 up.
  Input().PointerMove({150, 120});
  Frames(1);
  EXPECT_EQ(image->Tint(), colors.highlightedColor);
  Input().PointerDown(0, {150, 120});
  Frames(1);
  EXPECT_EQ(image->Tint(), colors.pressedColor);
  Input().PointerUp(0, {150, 120});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // The pointer is still over the button, so being selected takes precedence over being
  // highlighted.
  EXPECT_EQ(image->Tint(), colors.selectedColor);
  EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));

  auto* group = rect->gameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  // The new state shows as soon as the group changes, without a frame in between.
  EXPECT_EQ(image->Tint(), colors.disabledColor);
  Click({150, 120});
  EXPECT_EQ(clicks, 1);
  group->SetInteractable(true);
  Click({150, 120});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ContentWiredClickMessagesReachTheirTarget) {
  dir.Write("content/scenes/Menu.json", R"({"objects": [
    {"name": "App", "components": [{"type": "EventSystem"}]},
    {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
     "children": [{"name": "Back", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                                 "pivot": [0, 0], "sizeDelta": [100, 100]},
                   "components": [{"type": "Image", "color": "#ff0000"},
                                  {"type": "Button", "onClick": [{"target": "App", "message": "Back", "argument": "menu"}]}]}]}
  ]})");
  ASSERT_TRUE(world->LoadScene("Menu"));
  std::string received;
  // The receiver is a plain component added to the object that the scene names as target. The
  // argument arrives as a std::any holding a std::string; std::any_cast would throw for another
  // type.
  world->Find("App")->AddComponent<Component>()->OnMessage(
      "Back", [&](const std::any& argument) { received = std::any_cast<std::string>(argument); });
  Click({50, 50});
  EXPECT_EQ(received, "menu");
}

TEST_F(ControlsTest, SliderClampsNotifiesOnChangeAndFollowsThePointer) {
  RectTransform* rect = Box("Slider", 100, 100, 400, 20);
  auto* slider = rect->gameObject().AddComponent<Slider>();
  RectTransform* fill = MakeStretched("Fill", rect);
  slider->SetFillRect(fill);
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  slider->SetValue(1.5f);
  slider->SetValue(1);
  slider->SetValue(-3);
  // 1.5 is clamped to 1 and reported, setting 1 again changes nothing, and -3 is clamped to 0 and
  // reported: two notifications for three calls.
  EXPECT_EQ(values, (std::vector<float>{1, 0}));
  // (200 - 100) / 400 = 0.25; the fill's far anchor moves there, which makes it 0.25 * 400 = 100
  // wide.
  Click({200, 110});  // a quarter of the way along
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-5f);
  EXPECT_NEAR(fill->AnchorMax().x, 0.25f, 1e-5f);
  EXPECT_NEAR(fill->Width(), 100, 1e-3f);
  // Dragging follows at once (no drag threshold for a slider).
  Input().PointerDown(0, {200, 110});
  Frames(1);
  Input().PointerMove({450, 110});
  Frames(1);
  // The slider ends at 500, so a pointer this far beyond it must leave the value clamped at 1.
  Input().PointerMove({800, 110});
  Frames(1);
  Input().PointerUp(0, {800, 110});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocusedAndEndsOnReturn) {
  RectTransform* rect = Box("Name", 100, 100, 300, 40);
  auto* field = rect->gameObject().AddComponent<InputField>();
  auto* shown = MakeStretched("Text", rect)->gameObject().AddComponent<Text>();
  auto* placeholder = MakeStretched("Placeholder", rect)->gameObject().AddComponent<Text>();
  field->SetTextComponent(shown);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(5);
  std::vector<std::string> values, ends;
  field->onValueChanged.Add([&](const std::string& v) { values.push_back(v); });
  field->onEndEdit.Add([&](const std::string& v) { ends.push_back(v); });
  EXPECT_TRUE(placeholder->gameObject().ActiveSelf());

  Input().Text("a");
  Frames(1);
  EXPECT_EQ(field->GetText(), "");  // not focused yet
  EXPECT_FALSE(Input().TextInputActive());
  Click({150, 120});
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(Input().TextInputActive());  // the backend delivers typed text meanwhile
  EXPECT_EQ(events->CurrentSelectedGameObject(), &rect->gameObject());
  // Keys alone type nothing; characters come whole, control characters are dropped.
  Input().KeyPress(KeyCode::A);
  Frames(2);
  // The tab in the second string must be dropped. The third is the two UTF-8 bytes of "ž", which
  // have to stay one character.
  for (const char* typed : {"Ř", "e\t", "\xC5\xBE", "k"}) {
    Input().Text(typed);
    Frames(1);
  }
  // Four characters are in the field by now, so "a" is the fifth and last; the full text takes 7
  // bytes.
  Input().Text("a2");  // the limit counts characters, not bytes: "a" fits, "2" does not
  Frames(1);
  EXPECT_EQ(field->GetText(), "Řežka");
  EXPECT_EQ(shown->GetText(), "Řežka");
  EXPECT_FALSE(placeholder->gameObject().ActiveSelf());
  for (int i = 0; i < 3; ++i) {
    Input().KeyPress(KeyCode::Backspace);
    Frames(2);
  }
  EXPECT_EQ(field->GetText(), "Ře");  // one whole character each, two bytes or one
  Input().KeyPress(KeyCode::Return);
  Frames(2);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Input().TextInputActive());
  // Five additions and three deletions. The text typed before focus, the bare key press, the
  // rejected "2" and Return add no entry.
  EXPECT_EQ(values, (std::vector<std::string>{"Ř", "Ře", "Řež", "Řežk", "Řežka", "Řežk", "Řež", "Ře"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Ře"}));
  EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(ControlsTest, InputFieldShowsTheOnScreenKeyboardOnTouchPlatforms) {
  PlatformConfig config;
  config.kind = RuntimePlatform::Android;
  config.screenWidth = 1000;
  config.screenHeight = 800;
  MakeWorld(config);
  // The canvas and event system from SetUp went with the earlier world, so new ones are made here.
  Start();
  RectTransform* rect = Box("Name", 100, 100, 300, 40);
  auto* field = rect->gameObject().AddComponent<InputField>();
  Input().TouchBegin(0, {150, 120});
  Frames(1);
  Input().TouchEnd(0, {150, 120});
  Frames(2);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(Engine::Input::KeyboardVisible());
  // Outside the field, which covers 100 to 400 across and 100 to 140 up. The start of the touch is
  // enough to end the focus; it needn't be lifted.
  Input().TouchBegin(0, {700, 700});
  Frames(2);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Engine::Input::KeyboardVisible());
}

}  // namespace
