// The landscape inside the application on a tablet: taps on location-point labels fly the
// camera and hand the view's title, description and menu to the main screen, Back flies home
// and then goes back in the history, a red label of a detail scene opens it, and a green label
// starts its game with the parameter. Taps go through the input device onto the labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/menu/Menu.h"
#include "app/screens/BottomInfoPanel.h"
#include "app/screens/MainScreen.h"
#include "app/screens/NavigationPanel.h"
#include "app/screens/NavigationPanelButton.h"
#include "app/screens/SectionTitle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/LocationPoint.h"
#include "scene/LocationPointLabel.h"
#include "scene/LocationPointsManager.h"
#include "scene/SceneCameraControl.h"
#include "tests/app/AppContent.h"

namespace AppTests {

class SceneNavigationTest : public AppContentTest {
 protected:
  Game::LocationPointLabel* Label(const std::string& title) const {
    for (auto* label : world->FindObjectsOfType<Game::LocationPointLabel>(true))
      if (label->SourcePoint() && label->SourcePoint()->title == title) return label;
    return nullptr;
  }
  void TapLabel(const std::string& title) {
    Game::LocationPointLabel* label = Label(title);
    ASSERT_NE(label, nullptr) << title;
    ASSERT_TRUE(label->Visible()) << title;
    Engine::Vector3 corners[4];
    label->labelPanelRt->GetWorldCorners(corners);
    const Engine::Vector2 at((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    world->input().TouchBegin(0, at);
    Frames(1);
    world->input().TouchEnd(0, at);
    Frames(1);
  }
  static Game::MainScreen* Screen() { return Game::MainScreen::Current(); }
  static std::string Title() { return Screen()->sectionTitle->Text(); }
  static std::string Info() { return Screen()->bottomInfoPanel->infoText->GetText(); }
  static std::string MenuId() { return Screen()->menu->CurrentContentId(); }
  static Game::SceneCameraControl* Control() { return Engine::FindObjectOfType<Game::SceneCameraControl>(); }
};

TEST_F(SceneNavigationTest, ALabelFliesToItsViewWhoseMenuOpensAndBackFliesHomeThenLeaves) {
  Start(Tablet, 3);
  ASSERT_EQ(App()->CurrentSceneName(), "Krajina");
  EXPECT_EQ(Title(), "Cesta elektřiny");
  EXPECT_EQ(MenuId(), "MainMenu");
  Engine::LogCapture log;

  TapLabel("Vedení 400 kV");
  EXPECT_EQ(Title(), "Vedení 400 kV");  // at once, with the menu emptied for the flight
  EXPECT_EQ(MenuId(), "");
  Seconds(1.1f);
  EXPECT_EQ(MenuId(), "Prenos");
  EXPECT_TRUE(log.Contains("Content ID: Prenos"));
  EXPECT_EQ(Info(), "Velmi vysoké napětí přenáší elektřinu na stovky kilometrů s malými ztrátami.");
  EXPECT_FALSE(Label("Obec")->Visible());

  App()->Back();  // flies home
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  EXPECT_EQ(Title(), "Cesta elektřiny");
  Seconds(1.1f);
  EXPECT_EQ(MenuId(), "MainMenu");
  Seconds(0.6f);
  EXPECT_TRUE(Label("Obec")->Visible());
  EXPECT_FALSE(Control()->Back());

  // A detail scene: it opens when the flight ends; its main view comes with its own menu, and the
  // breadcrumb leads home.
  TapLabel("Jaderná elektrárna");
  Seconds(1.1f);
  EXPECT_EQ(App()->CurrentSceneName(), "JadernaElektrarna");
  Seconds(1);
  EXPECT_EQ(App()->ScenesHistory(), (std::vector<std::string>{"Krajina"}));
  EXPECT_EQ(Title(), "Jaderná elektrárna");
  EXPECT_EQ(MenuId(), "JadernaElektrarna");
  auto* panel = Screen()->navigationPanel->GetComponent<Game::NavigationPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->buttons[0]->Text(), "Krajina");
  Seconds(1.5f);
  TapLabel("Strojovna");
  Seconds(1.1f);
  EXPECT_EQ(MenuId(), "Strojovna");
  App()->Back();  // home in the plant
  Seconds(1.1f);
  EXPECT_EQ(App()->CurrentSceneName(), "JadernaElektrarna");
  EXPECT_EQ(MenuId(), "JadernaElektrarna");
  App()->Back();  // and back to the landscape
  Seconds(1);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  EXPECT_TRUE(App()->ScenesHistory().empty());
}

// An open menu panel replaces the 3D view: the scene's camera and its labels are switched off
// and come back when the panel closes.
TEST_F(SceneNavigationTest, AMenuPanelSwitchesTheCameraAndTheLabelsOffUntilItCloses) {
  Start(Tablet, 3);
  Engine::GameObject& camera = Control()->gameObject();
  auto* manager = Engine::FindObjectOfType<Game::LocationPointsManager>();
  ASSERT_NE(manager, nullptr);
  Engine::GameObject& labels = manager->gameObject();
  Screen()->menu->MenuButtonClicked("About");
  Frames(1);
  EXPECT_FALSE(camera.ActiveSelf());
  EXPECT_FALSE(labels.ActiveSelf());
  App()->Back();
  Frames(1);
  EXPECT_TRUE(camera.ActiveSelf());
  EXPECT_TRUE(labels.ActiveSelf());
  EXPECT_EQ(Control()->CurrentCameraSetup(), Control()->MainCameraSetup());  // the panel took the back
}

TEST_F(SceneNavigationTest, GreenLabelsStartTheirGamesWithTheirParameters) {
  Start(Tablet, 3);
  EXPECT_TRUE(Label("Hra: Postav síť")->IsGame());
  TapLabel("Skládačka: Transformátor");
  Seconds(1.1f);
  EXPECT_EQ(App()->CurrentSceneName(), "PuzzleGame");
  EXPECT_EQ(App()->CurrentSceneParam(), "Transformator");
  EXPECT_EQ(App()->ScenesHistory(), (std::vector<std::string>{"Krajina"}));
}

// The labels take the interface's scale, three quarters of it on a phone.
TEST_F(SceneNavigationTest, LabelsAreScaledLikeTheInterfaceAndSmallerOnPhones) {
  for (const bool phone : {false, true}) {
    Start(phone ? Phone : Tablet, 1);
    auto* manager = Engine::FindObjectOfType<Game::LocationPointsManager>();
    ASSERT_NE(manager, nullptr);
    const float expected = App()->CanvasScale() * (phone ? 0.75f : 1.0f);
    EXPECT_FLOAT_EQ(App()->UiScaler()->ScaleFactor(), App()->CanvasScale());
    EXPECT_FLOAT_EQ(manager->canvas->ScaleFactor(), expected) << phone;
    EXPECT_GT(expected, 1.0f);
  }
}

// The overview's start framing shows every label whole on a wide tablet, a 4:3 one and a
// desktop. (A portrait phone's labels, at three quarters of its large interface, are wider
// than the screen's edges leave room for.)
TEST_F(SceneNavigationTest, EveryLabelOfTheOverviewIsWhollyOnTheScreen) {
  const Device fourThirds{Engine::RuntimePlatform::Android, 2048, 1536, 264};
  for (const Device* device : {&Tablet, &fourThirds, &DesktopPc}) {
    SCOPED_TRACE(device->width);
    Start(*device, 3);
    int shown = 0;
    for (auto* label : world->FindObjectsOfType<Game::LocationPointLabel>(true)) {
      if (!label->Visible()) continue;
      ++shown;
      Engine::Vector3 corners[4];
      label->labelPanelRt->GetWorldCorners(corners);
      EXPECT_GE(corners[0].x, 0.0f) << label->SourcePoint()->title;
      EXPECT_GE(corners[0].y, 0.0f) << label->SourcePoint()->title;
      EXPECT_LE(corners[2].x, static_cast<float>(device->width)) << label->SourcePoint()->title;
      EXPECT_LE(corners[2].y, static_cast<float>(device->height)) << label->SourcePoint()->title;
    }
    EXPECT_EQ(shown, 11);
  }
}

TEST_F(SceneNavigationTest, TheGridGameStartsFromItsLabel) {
  Start(Tablet, 3);
  TapLabel("Hra: Postav síť");
  Seconds(1.1f);
  EXPECT_EQ(App()->CurrentSceneName(), "GameZivur");
  EXPECT_EQ(App()->CurrentSceneParam(), "");
  Seconds(1);
  EXPECT_EQ(Engine::FindObjectOfType<Game::SceneCameraControl>(), nullptr);
}

}  // namespace AppTests
