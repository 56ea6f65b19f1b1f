// The layer filters through real frames of touches on the panel's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/FilterConfig.h"
#include "scene/FilterObject.h"
#include "scene/FilterPanel.h"
#include "scene/FilterSwitchButton.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector2;
using Game::FilterPanel;
using Game::FilterSwitchButton;

// A 1280 x 800 pixel canvas: the open button at the top right, the 300-pixel panel below it,
// its switch buttons 50 pixels high from 100 pixels below the screen's top.
constexpr const char* Interface = R"({"name": "UI", "transform": {"type": "RectTransform"},
 "components": [{"type": "Canvas"}],
 "children": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "FilterPanel", "transform": {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 1],
     "pivot": [1, 1], "anchoredPosition": [0, -100], "sizeDelta": [300, -100]},
   "components": [{"type": "Image"},
     {"type": "FilterPanel", "filterPanelButton": "UI/FilterButton", "content": "UI/FilterPanel/Content",
      "switchButtonTemplate": "UI/FilterPanel/Content/SwitchButton"}],
   "children": [{"name": "Content", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
       "pivot": [0.5, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "VerticalLayoutAlign", "m_verticalAlignMode": 1}],
     "children": [{"name": "SwitchButton", "transform": {"type": "RectTransform", "anchorMin": [0, 1],
         "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 50]},
       "components": [{"type": "Image"},
         {"type": "Button", "onClick": [{"target": "UI/FilterPanel/Content/SwitchButton", "message": "ClickHandler"}]},
         {"type": "FilterSwitchButton", "text": "UI/FilterPanel/Content/SwitchButton/Text",
          "icon": "UI/FilterPanel/Content/SwitchButton/Icon"}],
       "children": [
         {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "raycastTarget": false}]},
         {"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "raycastTarget": false}]}
       ]}]}]},
  {"name": "FilterButton", "transform": {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
     "pivot": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [100, 100]},
   "components": [{"type": "Image"}, {"type": "Button"}, {"type": "FilterButton"}]}
 ]})";

class FilterPanelTest : public TestSupport::EngineTest {
 protected:
  // Loads a scene of the interface and `objects` (JSON objects, comma separated) and
  // initialises its layers.
  void Load(const std::string& objects) {
    // The objects stand beside the interface at the top level of the scene. The comma is added
    // only when there are some, since a trailing one would make the JSON invalid.
    dir.Write("content/scenes/Layers.json", std::string(R"({"objects": [)") + Interface +
                                                (objects.empty() ? "" : ", " + objects) + "]}");
    ASSERT_TRUE(world->LoadScene("Layers"));
    // A frame passes before the panel is looked up and another after InitLayers, so the tests read
    // a state that has been through a full update.
    Frames(1);
    panel = FilterPanel::Current();
    ASSERT_NE(panel, nullptr);
    panel->InitLayers();
    Frames(1);
  }
  // Name and caption are pasted in unescaped, so they must not contain quotation marks or
  // backslashes.
  static std::string Layered(const std::string& name, const std::string& caption) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "FilterObject", "caption": ")" + caption + R"("}]})";
  }
  // Press and release fall into separate frames, as with a real finger, so the event system sees
  // the touch begin before it sees it end.
  void Tap(Vector2 at) {
    world->input().TouchBegin(0, at);
    Frames(1);
    world->input().TouchEnd(0, at);
    Frames(1);
  }
  // The centre of the open button, which covers x 1180 to 1280 and y 700 to 800, with y counted
  // from the bottom. The first switch reaches from y 700 down to 650, which gives the 675 used
  // below, less 50 for each further row.
  void TapOpenButton() { Tap({1230, 750}); }
  // The n-th switch button, counted from the top.
  void TapSwitch(int n) { Tap({1130, 675 - 50.0f * static_cast<float>(n)}); }
  // Inactive children are left out, so a hidden template row would not be counted as a switch. The
  // order is that of the children, which the tests compare with the order of the layers.
  std::vector<FilterSwitchButton*> Buttons() const {
    std::vector<FilterSwitchButton*> buttons;
    for (Engine::Transform* child : panel->content->Children())
      if (child->gameObject().ActiveSelf()) buttons.push_back(child->gameObject().GetComponent<FilterSwitchButton>());
    return buttons;
  }
  // Reads what the buttons show, which is in capitals, unlike the captions in the scene.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const FilterSwitchButton* button : Buttons()) captions.push_back(button->text->GetText());
    return captions;
  }
  // Hidden objects are inactive, so the search has to take those in too. An unknown name also
  // gives false, so a name has to match the scene exactly for a false result to mean "hidden".
  bool Active(const std::string& name) const {
    for (const Game::FilterObject* object : world->FindObjectsOfType<Game::FilterObject>(true))
      if (object->gameObject().Name() == name) return object->gameObject().ActiveSelf();
    return false;
  }
  bool OpenButtonShown() const { return panel->filterPanelButton->ActiveSelf(); }

  // Set by Load and owned by the world; after a new MakeWorld it is not to be used until Load has
  // run again.
  FilterPanel* panel = nullptr;
};

TEST_F(FilterPanelTest, LayersComeInOrderOfFirstOccurrenceAndTheirSwitchesHideTheObjects) {
  Load(Layered("Kabel 1", "Podzemní vedení") + "," + Layered("Sloup 1", "Vedení 22 kV") + "," +
       Layered("Kabel 2", "Podzemní vedení"));
  EXPECT_TRUE(OpenButtonShown());
  // Three objects make two switches, since both cables share a caption. The labels are in
  // capitals, accented letters included, while IsCaptionHidden below is asked with the original
  // spelling.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"PODZEMNÍ VEDENÍ", "VEDENÍ 22 KV"}));
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
  // The panel is anchored to the right edge and 300 wide, so an offset of its own width puts it
  // just outside the screen.
  EXPECT_FLOAT_EQ(panel->rectTransform->AnchoredPosition().x, 300);  // off the right edge

  TapOpenButton();
  EXPECT_TRUE(FilterPanel::FilterPanelOpened());
  // The frames have to outlast the slide: 20 of them at 60 a second take about 0.33 s.
  Frames(20);  // 0.3 s of sliding in
  EXPECT_FLOAT_EQ(panel->rectTransform->AnchoredPosition().x, 0);

  TapSwitch(0);
  EXPECT_FALSE(Buttons()[0]->IsOn());
  // One switch acts on every object with its caption and leaves the other layer alone.
  EXPECT_FALSE(Active("Kabel 1"));
  EXPECT_FALSE(Active("Kabel 2"));
  EXPECT_TRUE(Active("Sloup 1"));
  EXPECT_TRUE(FilterPanel::IsCaptionHidden("Podzemní vedení"));
  // The label of a switched-off layer is dimmed to 0.2 and returns to 1 when the layer is shown
  // again.
  EXPECT_FLOAT_EQ(Buttons()[0]->text->GetColor().a, 0.2f);

  TapOpenButton();  // closes: slides out and deactivates
  // The panel counts as closed from the tap on, though its object stays active until it has slid
  // out.
  EXPECT_FALSE(FilterPanel::FilterPanelOpened());
  Frames(20);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel->rectTransform->AnchoredPosition().x, 300);

  TapOpenButton();  // the switch stays off when the panel opens again
  Frames(20);
  EXPECT_FALSE(Buttons()[0]->IsOn());
  // The second tap on the same switch undoes the first and brings the objects back.
  TapSwitch(0);
  EXPECT_TRUE(Active("Kabel 1"));
  EXPECT_FALSE(FilterPanel::IsCaptionHidden("Podzemní vedení"));
  EXPECT_FLOAT_EQ(Buttons()[0]->text->GetColor().a, 1);
}

TEST_F(FilterPanelTest, ConfigFixesOrderAndInitialVisibilityAndKeepsCaptionsWithoutObjects) {
  Load(Layered("Kabel", "Podzemní vedení") + "," + Layered("Sloup", "Vedení 22 kV") +
       R"(, {"name": "Config", "components": [{"type": "FilterConfig", "options": [
           {"caption": "Vedení 22 kV", "visible": false}, {"caption": "Vedení 110 kV"},
           {"caption": "Podzemní vedení"}]}]})");
  // The list decides the order: the cable comes first in the scene but last here. The middle
  // caption gets a switch although no object carries it.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"VEDENÍ 22 KV", "VEDENÍ 110 KV", "PODZEMNÍ VEDENÍ"}));
  // Hidden by the layer set-up alone, without a tap. An option that leaves out "visible" starts
  // out shown.
  EXPECT_FALSE(Active("Sloup"));
  EXPECT_TRUE(Active("Kabel"));
  EXPECT_TRUE(FilterPanel::IsCaptionHidden("Vedení 22 kV"));
  EXPECT_FALSE(FilterPanel::IsCaptionHidden("Vedení 110 kV"));
}

TEST_F(FilterPanelTest, NoObjectsOrAnEmptyConfigHidesTheOpenButton) {
  // The second case does have an object with a caption, but a config without options overrules it
  // and leaves no layers.
  for (const std::string& objects :
       {std::string(), Layered("Kabel", "Podzemní vedení") + R"(, {"name": "Config", "components": [{"type": "FilterConfig"}]})"}) {
    // Each case starts in a fresh world, so no panel or button of the previous one is left to be
    // found.
    MakeWorld();
    Load(objects);
    EXPECT_FALSE(OpenButtonShown()) << objects;
    EXPECT_TRUE(Buttons().empty()) << objects;
  }
}

TEST_F(FilterPanelTest, ConfigFindsTheCaptionsOfTheScenesObjectsOnce) {
  Load(Layered("A", "Vedení 22 kV") + "," + Layered("B", "Podzemní vedení") + "," + Layered("C", "Vedení 22 kV"));
  // Created after loading, so the panel was set up without it and the options below come from
  // FindFilters alone.
  Game::FilterConfig* config = Engine::GameObject::Create("Config")->AddComponent<Game::FilterConfig>();
  config->FindFilters();
  // A and C share a caption, which is listed once, at the place where it first occurs.
  ASSERT_EQ(config->options.size(), 2u);
  EXPECT_EQ(config->options[0].caption, "Vedení 22 kV");
  EXPECT_EQ(config->options[1].caption, "Podzemní vedení");
  // A caption that was found, not configured, starts out visible.
  EXPECT_TRUE(config->options[1].visible);
}

}  // namespace
