// The board camera's zoom limits and pointer pan, and the best results: their order, the
// five kept, the file written and read back, and unusable files kept aside.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/grid/GameZivurCamera.h"
#include "games/grid/TopScore.h"
#include "games/grid/TopScoreData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"
#include "support/UIFixture.h"

namespace {

using Game::Zivur::GameZivurCamera;
using Game::Zivur::TopScore;
using Game::Zivur::TopScoreData;
using Game::Zivur::TopScoreDataRecord;

constexpr std::int64_t Second = 10000000;

class GridCameraTest : public UITests::UITest {
 protected:
  GameZivurCamera* MakeCamera() {
    auto* object = Engine::GameObject::Create("Board Camera");
    object->AddComponent<Engine::Camera>()->SetOrthographic(true);
    return object->AddComponent<GameZivurCamera>();
  }
};

TEST_F(GridCameraTest, ZoomOutStopsWhereTheBoardFillsTheTighterDimension) {
  Engine::RectTransform* canvas = MakeCanvas();  // 1000 x 800 units
  Frames(1);
  GameZivurCamera* camera = MakeCamera();
  struct {
    float topOffset, minCameraDistance, maxDistance, minDistance;
  } cases[] = {
      {300, 50, 100, 50},   // a view of ratio 2 on a 4:3 board: 400 x 0.5 / 2
      {0, 50, 150, 50},     // ratio 1.25 is below 4:3: half the board's height
      {300, 120, 100, 100}, // a smallest zoom beyond the largest fixes the zoom
  };
  for (const auto& c : cases) {
    camera->SetTopOffset(c.topOffset);
    camera->SetCalibrationBounds(c.minCameraDistance, {-200, -150}, {200, 150}, canvas->GetComponent<Engine::Canvas>());
    camera->CalibrateBounds();
    EXPECT_FLOAT_EQ(camera->maxDistance, c.maxDistance) << c.topOffset;
    EXPECT_FLOAT_EQ(camera->minDistance, c.minDistance) << c.topOffset;
  }
  // Without a canvas nothing is calibrated.
  camera->SetCalibrationBounds(10, {0, 0}, {1, 1}, nullptr);
  EXPECT_FLOAT_EQ(camera->minCameraDistance, 120);
  // The board is drawn below the top strip.
  camera->SetTopOffset(200);
  camera->CalibrateBounds();
  EXPECT_FLOAT_EQ(camera->GetComponent<Engine::Camera>()->ViewportRect().Height(), 0.75f);
}

TEST_F(GridCameraTest, TheBoardFollowsTheFingerAtAHundredUnitsPerInchAndTheWheelZooms) {
  GameZivurCamera* camera = MakeCamera();
  camera->SetBounds(10, 1000, {-5000, -5000}, {5000, 5000});
  Frames(1);
  camera->SetActive(false);  // calibration would replace the bounds given here
  auto step = [&] {
    world->Step(1.0f / 60);
    camera->UpdateByUserInput();
  };
  Input().PointerDown(0, {500, 400});
  step();
  Input().PointerMove({524, 400});
  step();
  Input().PointerMove({548, 400});  // half an inch at 96 dpi
  step();
  EXPECT_FLOAT_EQ(camera->horizontalPosition, -50);
  EXPECT_FLOAT_EQ(camera->verticalPosition, 0);
  Input().PointerMove({548, 448});  // up half an inch: the board follows, the camera goes down
  step();
  EXPECT_FLOAT_EQ(camera->verticalPosition, -50);
  Input().PointerUp(0, {548, 448});
  step();

  const float before = camera->distance;
  Input().Scroll(1);  // 0.1 on the wheel axis
  step();
  EXPECT_FLOAT_EQ(camera->distance, before / 1.1f);
  Input().Scroll(-1);
  step();
  EXPECT_FLOAT_EQ(camera->distance, before / 1.1f * 1.1f);

  // The view never leaves the board: a view larger than the board centres at the upper end.
  camera->SetBounds(10, 1000, {0, 0}, {100, 100});
  camera->distance = 300;
  camera->SetPosition({10000, 10000});
  EXPECT_FLOAT_EQ(camera->horizontalPosition, 100 - 300);
  EXPECT_FLOAT_EQ(camera->verticalPosition, 100 - 300);
}

class GridScoreTest : public TestSupport::EngineTest {
 protected:
  // A best-results screen with its dialog and the level-1 columns.
  TopScore* MakeScreen() {
    auto* object = Engine::GameObject::Create("TopScore");
    object->SetActive(false);
    auto* screen = object->AddComponent<TopScore>();
    screen->newHighScoreDialog = Engine::GameObject::Create("Dialog", &object->transform());
    screen->newRecordName = Engine::GameObject::Create("Name", &object->transform())->AddComponent<Engine::InputField>();
    for (int row = 0; row < 5; ++row) {
      screen->names1.emplace_back(Engine::GameObject::Create("N", &object->transform())->AddComponent<Engine::Text>());
      screen->prizes1.emplace_back(Engine::GameObject::Create("P", &object->transform())->AddComponent<Engine::Text>());
      screen->times1.emplace_back(Engine::GameObject::Create("T", &object->transform())->AddComponent<Engine::Text>());
    }
    object->SetActive(true);
    return screen;
  }
  void Enter(TopScore* screen, const std::string& name, float price, std::int64_t ticks) {
    screen->RecordNewTopScore("level1", price, ticks);
    ASSERT_TRUE(screen->newHighScoreDialog->ActiveSelf());
    screen->newRecordName->SetText(name);
    screen->NewRecordOkHandler();
    EXPECT_FALSE(screen->newHighScoreDialog->ActiveSelf());
  }
  static std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
  }
  static std::string Column(const std::vector<Engine::Ref<Engine::Text>>& column) {
    std::string joined;
    for (const auto& text : column) joined += text->GetText() + "|";
    return joined;
  }
};

TEST_F(GridScoreTest, ResultsSortByPriceThenTimeAndTheFiveBestAreWrittenAndReadBack) {
  TopScore* screen = MakeScreen();
  Enter(screen, "Eva", 5000, 90 * Second);
  Enter(screen, "Příliš žluťoučký kůň", 4000, 61 * 60 * Second + 5 * Second);
  Enter(screen, "Adam", 5000, 80 * Second);
  Enter(screen, "", 7000, 10 * Second);
  Enter(screen, "Jana", 6000, 10 * Second);
  EXPECT_EQ(Column(screen->names1), "Příliš žluťoučký kůň|Adam|Eva|Jana||");
  EXPECT_EQ(Column(screen->prizes1), "4\u00A0000|5\u00A0000|5\u00A0000|6\u00A0000|7\u00A0000|");
  EXPECT_EQ(Column(screen->times1), "1:05|1:20|1:30|0:10|0:10|");
  // As dear as the fifth and slower: dropped; faster: it replaces the fifth.
  Enter(screen, "Pomalý", 7000, 11 * Second);
  EXPECT_EQ(Column(screen->names1), "Příliš žluťoučký kůň|Adam|Eva|Jana||");
  Enter(screen, "Rychlý", 7000, 9 * Second);
  EXPECT_EQ(Column(screen->names1), "Příliš žluťoučký kůň|Adam|Eva|Jana|Rychlý|");

  const auto text = Engine::ReadTextFile(TopScore::FilePath());
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind(R"({"level1":[{"Name":"Příliš žluťoučký kůň","ScorePrize":4000.0,"ScoreTimeTicks":36650000000},)", 0), 0u)
      << *text;
  EXPECT_NE(text->find(R"(],"level2":[],"level3":[]})"), std::string::npos) << *text;

  // A fresh screen reads the file when it becomes active.
  screen->gameObject().SetActive(false);
  TopScore* again = MakeScreen();
  EXPECT_EQ(Column(again->names1), "Příliš žluťoučký kůň|Adam|Eva|Jana|Rychlý|");
  // No level, or no time: only the tables.
  again->RecordNewTopScore("", 100, Second);
  again->RecordNewTopScore("level1", 100, 0);
  EXPECT_FALSE(again->newHighScoreDialog->ActiveSelf());
  // Leaving with the dialog open stores nothing.
  again->RecordNewTopScore("level1", 1, Second);
  again->gameObject().SetActive(false);
  again->gameObject().SetActive(true);
  EXPECT_FALSE(again->newHighScoreDialog->ActiveSelf());
  EXPECT_EQ(Column(again->names1), "Příliš žluťoučký kůň|Adam|Eva|Jana|Rychlý|");
}

// A name is cut to its limit in characters, by the dialog and again when it is entered, so
// the file written is always one the next start can read.
TEST_F(GridScoreTest, ANameIsLimitedInCharactersAndTheFileStaysReadable) {
  const std::size_t limit = TopScoreData::MaxNameCharacters;
  TopScore* screen = MakeScreen();
  EXPECT_EQ(screen->newRecordName->CharacterLimit(), static_cast<int>(limit));
  Enter(screen, Repeat("ř", limit + 6), 100, Second);
  EXPECT_EQ(Column(screen->names1), Repeat("ř", limit) + "|||||");
  // A field without a limit (content authored otherwise): the name is cut when entered.
  screen->newRecordName->SetCharacterLimit(0);
  Enter(screen, Repeat("Příliš žluťoučký kůň ", 20), 200, Second);
  EXPECT_EQ(Column(screen->names1), Repeat("ř", limit) + "|Příliš žluťoučký kůň Pří||||");

  Engine::LogCapture log;
  screen->gameObject().SetActive(false);
  TopScore* again = MakeScreen();
  EXPECT_EQ(log.Count("unusable"), 0);
  EXPECT_EQ(Column(again->names1), Repeat("ř", limit) + "|Příliš žluťoučký kůň Pří||||");
}

TEST_F(GridScoreTest, AnUnusableFileIsKeptAsideWithOneErrorAndTheTablesStartEmpty) {
  const std::string six = R"({"Name":"a","ScorePrize":1,"ScoreTimeTicks":1},)";
  const std::string cases[] = {
      "not json",
      "[1, 2]",
      R"({"level1": {"Name": "a"}})",
      R"({"level1": [{"Name": 7, "ScorePrize": 1, "ScoreTimeTicks": 1}]})",
      R"({"level2": [{"Name": "a", "ScorePrize": "1", "ScoreTimeTicks": 1}]})",
      R"({"level3": [{"Name": "a", "ScorePrize": 1, "ScoreTimeTicks": 1.5}]})",
      R"({"level1": [{"Name": "a", "ScorePrize": 1, "ScoreTimeTicks": -1}]})",
      R"({"level1": [)" + six + six + six + six + six + R"({"Name":"a","ScorePrize":1,"ScoreTimeTicks":1}]})",
      R"({"level1": [{"Name": ")" + std::string(5000, 'x') + R"(", "ScorePrize": 1, "ScoreTimeTicks": 1}]})",
      // One character more than a name may have, though only 50 bytes.
      R"({"level3": [{"Name": ")" + Repeat("ž", TopScoreData::MaxNameCharacters + 1) +
          R"(", "ScorePrize": 1, "ScoreTimeTicks": 1}]})",
      std::string(R"({"level1": [{"Name": "P\u0159\u00edli\u0161 )") + "\xC5" + R"(", "ScorePrize": 1, "ScoreTimeTicks": 1}]})",
  };
  std::filesystem::create_directories(Engine::Application::PersistentDataPath());
  int n = 0;
  for (const std::string& bad : cases) {
    ++n;
    TestSupport::WriteFile(TopScore::FilePath(), bad);
    Engine::LogCapture log;
    TopScore* screen = MakeScreen();
    EXPECT_EQ(log.Count("TopScoreData.json unusable"), 1) << bad;
    EXPECT_EQ(Column(screen->names1), "|||||") << bad;
    EXPECT_FALSE(std::filesystem::exists(TopScore::FilePath())) << bad;
    const std::string kept = TopScore::FilePath() + ".bad" + (n > 1 ? std::to_string(n) : "");
    EXPECT_EQ(TestSupport::ReadFile(kept), bad);  // never overwritten by a later one
    screen->gameObject().SetActive(false);
  }
  // A level that is missing reads as empty; no file at all is no error.
  std::string error;
  const auto data = TopScoreData::FromJson(R"({"level2": [{"Name": "a", "ScorePrize": 2.5, "ScoreTimeTicks": 3}]})", error);
  ASSERT_TRUE(data) << error;
  EXPECT_TRUE(data->level1.empty());
  EXPECT_EQ(data->level2.front().ScorePrize, 2.5f);
  Engine::LogCapture log;
  MakeScreen();
  EXPECT_EQ(log.Count("unusable"), 0);
}

}  // namespace
