// The layer filters inside the application: the landscape's layers after its load, the menus
// hiding the filter button, and going back leaving no panel open. Taps go through the input
// device onto the buttons' places on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuButton.h"
#include "app/menu/MenuPhone.h"
#include "app/screens/MainScreen.h"
#include "app/screens/NavigationPanel.h"
#include "app/screens/NavigationPanelButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/FilterObject.h"
#include "scene/FilterPanel.h"
#include "scene/FilterSwitchButton.h"
#include "tests/app/AppContent.h"

using Game::FilterPanel;

namespace AppTests {

// The helpers fetch the current panel on each call, so a test that changes scenes does not go on
// using the panel of the scene it left.
class LayerFilterShellTest : public AppContentTest {
 protected:
  static FilterPanel* Panel() { return FilterPanel::Current(); }
  static Engine::GameObject* OpenButton() { return Panel()->filterPanelButton.Get(); }
  // A tap on the middle of a visible interface element.
  void Tap(const Engine::GameObject& element) {
    Engine::Vector3 corners[4];
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the element.
    Engine::RectTransformOf(element.transform())->GetWorldCorners(corners);
    const Engine::Vector2 at((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    world->input().TouchBegin(0, at);
    // Touch down and touch up fall in separate frames, so the input device reports a press and
    // then a release.
    Frames(1);
    world->input().TouchEnd(0, at);
    Frames(1);
  }
  std::vector<Game::FilterSwitchButton*> Switches() const {
    std::vector<Game::FilterSwitchButton*> buttons;
    // Inactive children are skipped, so the size and the indexes count just the switches a visitor
    // can see, in their order under content.
    for (Engine::Transform* child : Panel()->content->Children())
      if (child->gameObject().ActiveSelf()) buttons.push_back(child->gameObject().GetComponent<Game::FilterSwitchButton>());
    return buttons;
  }
};

TEST_F(LayerFilterShellTest, TheLandscapesLayersComeWithItsLoadAndSwitchItsObjects) {
  Start(Tablet);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(OpenButton()->ActiveSelf());
  const auto switches = Switches();
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_EQ(switches[0]->text->GetText(), "OBNOVITELNÉ ZDROJE");
  EXPECT_EQ(switches[1]->text->GetText(), "PODZEMNÍ VEDENÍ");
  EXPECT_EQ(switches[0]->objects.size(), 4u);  // three wind turbines and the solar field
  EXPECT_GE(switches[1]->objects.size(), 5u);

  Tap(*OpenButton());
  // A tap goes to a place on the screen, not to an object, so the panel gets half a second to open
  // before a switch's position is read.
  Seconds(0.5f);
  Tap(switches[1]->gameObject());
  EXPECT_FALSE(switches[1]->IsOn());
  for (const auto& object : switches[1]->objects) EXPECT_FALSE(object->gameObject().ActiveSelf());
  // Hidden layers are looked up by the caption as the scene spells it, while the switch shows it
  // in capitals.
  EXPECT_TRUE(FilterPanel::IsCaptionHidden("Podzemní vedení"));
  // The same button closes the open panel.
  Tap(*OpenButton());
  EXPECT_FALSE(FilterPanel::FilterPanelOpened());
}

TEST_F(LayerFilterShellTest, OpeningTheMenuClosesThePanelAndHidesTheButtonUntilTheMenuCloses) {
  Start(Tablet);
  Tap(*OpenButton());
  EXPECT_TRUE(FilterPanel::FilterPanelOpened());
  Seconds(0.5f);
  // The tap lands on the menu icon while the filter panel is open, so one press has to open the
  // menu, close the panel and hide the button.
  Tap(Game::MainScreen::Current()->menu->MenuButtons().at(0)->transform().Find("Icon")->gameObject());
  EXPECT_TRUE(Game::Menu::MenuOpened());
  EXPECT_FALSE(FilterPanel::FilterPanelOpened());
  EXPECT_FALSE(OpenButton()->ActiveSelf());
  // Back closes the menu and stays in the scene; the filter button returns in the same call, with
  // no frame in between.
  App()->Back();
  EXPECT_FALSE(Game::Menu::MenuOpened());
  EXPECT_TRUE(OpenButton()->ActiveSelf());
}

TEST_F(LayerFilterShellTest, ThePhoneMenuClosesThePanelAndHidesTheButton) {
  Start(Phone);
  Tap(*OpenButton());
  EXPECT_TRUE(FilterPanel::FilterPanelOpened());
  Seconds(0.5f);
  Game::MainScreen* screen = Game::MainScreen::Current();
  // On the phone the tile menu takes the place of the column of buttons, and it has to follow the
  // same rule through its own code.
  Tap(*screen->menuPhone->menuButton);
  EXPECT_TRUE(screen->menuPhone->Opened());
  EXPECT_FALSE(FilterPanel::FilterPanelOpened());
  EXPECT_FALSE(OpenButton()->ActiveSelf());
  App()->Back();
  EXPECT_FALSE(screen->menuPhone->Opened());
  EXPECT_TRUE(OpenButton()->ActiveSelf());
}

TEST_F(LayerFilterShellTest, GoingBackLeavesNoPanelOpenAndANewSceneStartsWithAllLayersShown) {
  // Scene B has a single filter object, so one switch tells it apart from the landscape with its
  // two.
  dir.Write("content/scenes/B.json",
            R"({"objects": [{"name": "Sit", "components": [{"type": "FilterObject", "caption": "Síť"}]}]})");
  Start(Tablet);
  // The landscape goes into the history here, which is what Back returns to below.
  App()->LoadScene("B", true, "");
  Seconds(1.5f);
  ASSERT_EQ(Switches().size(), 1u);
  EXPECT_EQ(Switches()[0]->text->GetText(), "SÍŤ");
  Tap(*OpenButton());
  Seconds(0.5f);
  Tap(Switches()[0]->gameObject());
  EXPECT_TRUE(FilterPanel::IsCaptionHidden("Síť"));
  ASSERT_TRUE(FilterPanel::FilterPanelOpened());
  App()->Back();
  // Checked before another frame runs: Back closes the panel itself and does not leave that to the
  // scene load.
  EXPECT_FALSE(FilterPanel::FilterPanelOpened());
  Seconds(1.5f);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  // The caption hidden in B is forgotten by the time the landscape is back, so a layer of the same
  // name would start shown.
  EXPECT_FALSE(FilterPanel::IsCaptionHidden("Síť"));
  EXPECT_EQ(Switches().size(), 2u);
  for (const auto* button : Switches()) EXPECT_TRUE(button->IsOn());
}

TEST_F(LayerFilterShellTest, TheNavigationPanelLeavesNoPanelOpenEither) {
  dir.Write("content/scenes/B.json",
            R"({"objects": [{"name": "Sit", "components": [{"type": "FilterObject", "caption": "Síť"}]}]})");
  Start(Tablet);
  App()->LoadScene("B", true, "");
  Seconds(1.5f);
  Tap(*OpenButton());
  ASSERT_TRUE(FilterPanel::FilterPanelOpened());
  Seconds(0.5f);
  auto* navigation = Game::MainScreen::Current()->navigationPanel->GetComponent<Game::NavigationPanel>();
  // Entry 0 is the oldest scene in the history, here the landscape. The panel must be closed in
  // the frames of the tap, before the wait for the load.
  Tap(navigation->buttons.at(0)->text->gameObject());  // "Krajina"
  EXPECT_FALSE(FilterPanel::FilterPanelOpened());
  Seconds(1.5f);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
}

}  // namespace AppTests
