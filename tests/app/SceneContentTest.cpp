// The explorable scenes, the menus and the pages agree, over the whole content: every scene with
// a scene camera control loads without an error, names itself in Czech for the breadcrumb and
// has labels for its location points; every content id a camera setup names has menu entries;
// every detail scene and game a setup names is a scene of the content. A puzzle target
// "PuzzleGame:<model>" counts only once the puzzle's scene exists, and then its model must be in
// that scene; until then it is listed as waiting.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "app/App.h"
#include "app/AppData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "scene/CameraSetup.h"
#include "scene/LocationPoint.h"
#include "scene/LocationPointsManager.h"
#include "scene/SceneCameraControl.h"
#include "stagetools/core/Locale.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = PROUD_SOURCE_DIR "/content";

bool SceneExists(const std::string& name) { return fs::is_regular_file(kContent / "scenes" / (name + ".json")); }

TEST(SceneContentTest, SetupsMenusPagesAndGamesOfEveryExplorableSceneAgree) {
  TempFolder dir;
  Engine::PlatformConfig config;
  config.kind = Engine::RuntimePlatform::Android;
  config.screenWidth = 2048;
  config.screenHeight = 1536;
  config.dpi = 264;
  config.contentDir = kContent.string();
  config.dataDir = (dir.Path() / "data").string();
  Engine::World world(config);
  Game::AppData mapping;

  std::set<std::string> explorable, waiting;
  for (const auto& file : fs::directory_iterator(kContent / "scenes")) {
    const std::string scene = file.path().stem().string();
    if (file.path().extension() != ".json") continue;
    if (Engine::ReadTextFile(file.path().string()).value_or("").find("\"SceneCameraControl\"") == std::string::npos)
      continue;
    Engine::LogCapture log;
    ASSERT_TRUE(world.LoadScene(scene)) << scene;
    world.Step(1.0f / 60);
    auto* control = world.FindObjectOfType<Game::SceneCameraControl>();
    ASSERT_NE(control, nullptr) << scene;
    explorable.insert(scene);
    for (const auto& line : log.Lines())
      EXPECT_NE(line.level, Engine::LogLevel::Error) << scene << ": " << line.text;
    EXPECT_EQ(StageTools::Core::Locale::GetString("SceneName." + scene).find('['), std::string::npos)
        << scene << " has no name for the breadcrumb";
    ASSERT_NE(control->MainCameraSetup(), nullptr) << scene;
    EXPECT_FALSE(control->MainCameraSetup()->contentId.empty()) << scene << ": the main view has no menu";

    const auto setups = control->CameraSetups();
    const std::size_t points = world.FindObjectsOfType<Game::LocationPoint>().size();
    EXPECT_EQ(setups.size(), points + 1) << scene;
    for (int i = 0; i < 61; ++i) world.Step(1.0f / 60);
    auto* manager = world.FindObjectOfType<Game::LocationPointsManager>();
    ASSERT_NE(manager, nullptr) << scene;
    EXPECT_EQ(manager->Labels().size(), points) << scene;
    for (const Game::CameraSetup* setup : setups) {
      const std::string where = scene + "/" + setup->gameObject().Name();
      EXPECT_FALSE(setup->title.empty()) << where;
      EXPECT_TRUE(setup->cameraTarget && setup->cameraPosition) << where;
      if (!setup->contentId.empty()) {
        EXPECT_FALSE(mapping.GetContentMappingsForId(setup->contentId).empty())
            << where << ": no menu entries for " << setup->contentId;
      }
      if (!setup->detailSceneName.empty()) {
        EXPECT_TRUE(SceneExists(setup->detailSceneName)) << where << ": " << setup->detailSceneName;
      }
      if (setup->gameName.empty()) continue;
      const auto [game, parameter] = Game::SceneCameraControl::SplitGameName(setup->gameName);
      if (game == Game::App::PuzzleSceneName && !SceneExists(game)) {
        waiting.insert(setup->gameName);
        continue;
      }
      EXPECT_TRUE(SceneExists(game)) << where << ": " << game;
      if (game == Game::App::PuzzleSceneName) {
        const auto text = Engine::ReadTextFile((kContent / "scenes" / (game + ".json")).string());
        EXPECT_NE(text.value_or("").find('"' + parameter + '"'), std::string::npos)
            << where << ": the puzzle has no model " << parameter;
      }
    }
  }
  EXPECT_EQ(explorable, (std::set<std::string>{"Krajina", "JadernaElektrarna", "Rozvodna", "PrecerpavaciElektrarna"}));
  for (const auto& target : waiting) std::cout << "waiting for the puzzle's scene: " << target << "\n";
}

}  // namespace
