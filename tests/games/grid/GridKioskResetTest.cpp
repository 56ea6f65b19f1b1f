// The grid game on an exhibit: the reset between visitors leaves a half-played level unsaved.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/AppContent.h"  // (the browser build leaves out suites with a loopback server)
#include "tests/app/KioskApp.h"
#include "app/screens/MainScreen.h"
#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "games/grid/ZivurMenu.h"

namespace AppTests {

TEST_F(KioskTest, AGameIsLeftWithoutSavingItsHalfPlayedLevel) {
  StartKiosk();
  App()->LoadScene("GameZivur", true, "");
  ASSERT_TRUE(FramesUntil([] {
    const auto& zivurMenu = Game::Zivur::GameController::Instance().zivurMenu;
    return zivurMenu && zivurMenu->gameObject().ActiveInHierarchy();
  }));
  Seconds(2);
  Tap({640, 800 - 190 - 30});
  ASSERT_NE(Game::Zivur::GamePlan::Active(), nullptr);

  IdleThroughTheCountdown();
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  EXPECT_TRUE(App()->ScenesHistory().empty());
  EXPECT_EQ(Game::Zivur::GamePlan::Active(), nullptr);
  ASSERT_NE(Game::MainScreen::Current(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "TopScoreData.json"));
}

}  // namespace AppTests
