// The game screen inside the real application: which scenes open it, the game it makes and
// fits, where the back key goes, and the power-grid wrapper waiting for its boards.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/AppContent.h"
#include "app/Canvas3D.h"
#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/sensor/GameContainer.h"
#include "games/sensor/GameScreen.h"
#include "games/sensor/GameView.h"
#include "games/sensor/GameZivur.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/ui/RectTransform.h"

namespace GameScreenTests {

// A game that counts its calls and keeps the back action the first `keepBack` times.
class CountingGame : public Game::GameView {
 public:
  void Init() override { ++inits; }
  void Release() override {
    ++releases;
    ++released;
  }
  bool Back() override { return ++backs > keepBack; }
  static void DeclareFields(Engine::FieldList& f) {
    GameView::DeclareFields(f);
    f.Add("keepBack", &CountingGame::keepBack);
  }
  int keepBack = 0;
  int inits = 0, releases = 0, backs = 0;
  static inline int released = 0;  // outlives the game's objects
};
PROUD_REGISTER_COMPONENT(GameScreenTests::CountingGame, "CountingGame")

// A game template of the given authored size with the given game component.
std::string GameTemplate(const std::string& name, const std::string& component, float width, float height) {
  return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "sizeDelta": [)" +
         std::to_string(width) + ", " + std::to_string(height) + R"(]}, "components": [)" + component + "]}";
}

class GameScreenTest : public AppTests::AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    CountingGame::released = 0;
    dir.Write("content/resources/Templates/Games/Counting.json",
              GameTemplate("Counting", R"({"type": "CountingGame", "keepBack": 1})", 1000, 500));
    dir.Write("content/resources/Templates/Games/GameZivur.json",
              GameTemplate("GameZivur", R"({"type": "GameZivur"})", 1000, 500));
    // The templates join the real ones; the scenes join the real game scenes.
    const std::string screen = dir.File("content/resources/Screens/GameScreen.json");
    auto json = nlohmann::json::parse(TestSupport::ReadFile(screen));
    for (auto& child : json["children"]) {
      if (child["name"] != "GameContainer") continue;
      auto& templates = child["components"][0]["gameTemplates"];
      ASSERT_GE(templates.size(), 1u);
      templates.push_back({{"template", "Templates/Games/Counting"}});
      const nlohmann::json zivur = {{"template", "Templates/Games/GameZivur"}};
      if (std::find(templates.begin(), templates.end(), zivur) == templates.end()) templates.push_back(zivur);
    }
    TestSupport::WriteFile(screen, json.dump());
    const std::string config = dir.File("content/resources/Config/Config.xml");
    std::string text = TestSupport::ReadFile(config);
    text.replace(text.find("<GameScenes>"), 12, "<GameScenes>Counting, NoTemplate, ");
    TestSupport::WriteFile(config, text);
    for (const char* scene : {"Counting", "NoTemplate", "PuzzleGame"})
      dir.Write(std::string("content/scenes/") + scene + ".json", R"({"objects": []})");
    dir.Write("content/scenes/GameZivur.json", R"({"objects": [{"name": "Board", "components": [{"type": "GamePlan"}]}]})");
  }
  // Loads a scene forward from the first content scene and waits for it.
  void Open(const std::string& scene) {
    App()->LoadScene(scene, true, "");
    Seconds(1);
  }
  StageTools::Screens::Screen* CurrentScreen() { return App()->ScreenManager()->CurrectScreen(); }
  Game::GameScreen* Screen() { return dynamic_cast<Game::GameScreen*>(CurrentScreen()); }
  Game::GameView* Game() { return Screen() ? Screen()->gameContainer->GameInstance() : nullptr; }
  void PressEscape() {
    world->input().KeyPress(Engine::KeyCode::Escape);
    Frames(1);
  }
};

TEST_F(GameScreenTest, ListedScenesOpenTheGameScreenWithTheirGameOthersTheMainScreenThePuzzleNone) {
  Start(AppTests::DesktopPc);
  ASSERT_EQ(App()->CurrentSceneName(), "Krajina");
  EXPECT_EQ(CurrentScreen()->ScreenName(), "MainScreen");

  Open("GameTest");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->ScreenName(), "GameScreen");
  ASSERT_NE(Game(), nullptr);
  EXPECT_NE(dynamic_cast<Game::GameTest*>(Game()), nullptr);
  EXPECT_EQ(Game()->gameObject().Name(), "GameTest");
  EXPECT_TRUE(Game()->gameObject().ActiveInHierarchy());
  EXPECT_EQ(Game()->transform().Parent(), &Screen()->gameContainer->transform());

  Open("Krajina");
  EXPECT_EQ(CurrentScreen()->ScreenName(), "MainScreen");
  Open("PuzzleGame");
  EXPECT_EQ(CurrentScreen(), nullptr);
}

TEST_F(GameScreenTest, TheGameIsScaledUniformlyToFitTheContainer) {
  // A container twice as wide as the game and as high scales it by 1, one half as high by 0.5.
  Start({Engine::RuntimePlatform::WindowsPlayer, 2000, 500, 96});
  Open("Counting");
  ASSERT_NE(Game(), nullptr);
  auto* container = static_cast<Engine::RectTransform*>(&Screen()->gameContainer->transform());
  EXPECT_FLOAT_EQ(container->Width(), 2000);
  EXPECT_FLOAT_EQ(container->Height(), 500);
  EXPECT_FLOAT_EQ(Game()->transform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(Game()->transform().LocalScale().y, 1);

  Engine::Display::SetSize(2000, 250);
  Frames(2);
  EXPECT_FLOAT_EQ(container->Height(), 250);
  EXPECT_FLOAT_EQ(Game()->transform().LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(Game()->transform().LocalScale().y, 0.5f);
  EXPECT_FLOAT_EQ(Game()->transform().LocalScale().z, 1);
  // The game keeps its authored size.
  EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(&Game()->transform())->Width(), 1000);
}

TEST_F(GameScreenTest, OneEscapeReachesTheGameOnceAndLeavesOnlyWhenTheGameLetsIt) {
  Start(AppTests::DesktopPc);
  Open("Counting");
  auto* game = dynamic_cast<CountingGame*>(Game());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->inits, 1);

  PressEscape();  // kept by the game
  EXPECT_EQ(game->backs, 1);
  EXPECT_EQ(App()->CurrentSceneName(), "Counting");
  EXPECT_EQ(App()->ScenesHistory().size(), 1u);

  PressEscape();  // let go: the application goes back once
  EXPECT_EQ(game->backs, 2);
  EXPECT_EQ(game->releases, 0);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  EXPECT_TRUE(App()->ScenesHistory().empty());
  Seconds(1);
  EXPECT_EQ(CurrentScreen()->ScreenName(), "MainScreen");
  EXPECT_FALSE(world->QuitRequested());
}

TEST_F(GameScreenTest, TheScreensBackButtonGoesThroughTheGameAndClosingReleasesIt) {
  Start(AppTests::DesktopPc);
  Open("Counting");
  auto* game = dynamic_cast<CountingGame*>(Game());
  ASSERT_NE(game, nullptr);
  Screen()->gameObject().SendMessage("BackButtonClickHandler");
  EXPECT_EQ(game->backs, 1);
  EXPECT_EQ(App()->CurrentSceneName(), "Counting");
  Screen()->gameObject().SendMessage("BackButtonClickHandler");
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  // The screen is replaced once the preloader covers the view: the game is released and goes
  // with the screen.
  Engine::Ref<CountingGame> alive(game);
  Frames(30);
  EXPECT_EQ(CountingGame::released, 1);
  EXPECT_FALSE(alive);
}

TEST_F(GameScreenTest, AGameSceneWithoutTemplateLeavesTheContainerEmptyAndBackGoesStraightToTheShell) {
  Start(AppTests::DesktopPc);
  Open("NoTemplate");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_EQ(Screen()->gameContainer->transform().ChildCount(), 0);
  PressEscape();
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
}

TEST_F(GameScreenTest, ThePuzzleSceneKeepsTheBackKeyToItself) {
  Start(AppTests::DesktopPc);
  Open("PuzzleGame");
  PressEscape();
  EXPECT_EQ(App()->CurrentSceneName(), "PuzzleGame");
  EXPECT_EQ(App()->ScenesHistory().size(), 1u);
  App()->Back();  // the puzzle's own exit
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
}

TEST_F(GameScreenTest, TheGridWrapperStartsTheControllerOnceABoardExistsAndItsTopBackNeverLeaves) {
  Start(AppTests::DesktopPc);
  App()->LoadScene("GameZivur", true, "");
  // The screen opens before the scene with the boards has loaded.
  Game::GameZivur* wrapper = nullptr;
  for (int frame = 0; frame < 60 && !wrapper; ++frame) {
    Frames(1);
    wrapper = dynamic_cast<Game::GameZivur*>(Game());
  }
  ASSERT_NE(wrapper, nullptr);
  EXPECT_FALSE(wrapper->Initialized());
  EXPECT_TRUE(wrapper->Back());  // not started: the game may be left
  Seconds(1);
  ASSERT_TRUE(wrapper->Initialized());
  auto& controller = Game::Zivur::GameController::Instance();
  ASSERT_EQ(controller.gamePlans.size(), 1u);
  EXPECT_EQ(controller.gamePlans.front()->gameObject().Name(), "Board");

  wrapper->gameObject().SendMessage("TopMenuBack");
  Frames(1);
  EXPECT_EQ(App()->CurrentSceneName(), "GameZivur");

  // From the game's menu the back key leaves the game and releases the controller.
  PressEscape();
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  Seconds(1);
  EXPECT_TRUE(controller.gamePlans.empty());
}

}  // namespace GameScreenTests
