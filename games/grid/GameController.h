#pragma once
// The power-grid game's controller, one per run (per world): it moves between the game's
// screens (menu, a level being played, how-to-play, best results), starts and leaves the
// boards, keeps the level's clock and passes tutorial events on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "stagetools/timers/Stopwatch.h"

namespace Engine {
class Component;
}

namespace Game::Zivur {

class GUI;
class GamePlan;
class HowToPlay;
class MouseController;
class TopScore;
class Tutorial;
class ZivurMenu;

class GameController {
 public:
  static constexpr float ClickInchesTolerance = 0.05f;

  GameController();
  ~GameController();

  // Made on first use in the current world.
  static GameController& Instance();

  std::vector<Engine::Ref<GamePlan>> gamePlans;  // every board of the game scene, found at GlobalInit()
  Engine::Ref<GamePlan> activeGamePlan;          // the level being played, none otherwise
  Engine::Ref<ZivurMenu> zivurMenu;
  Engine::Ref<GUI> gui;
  Engine::Ref<Zivur::TopScore> topScore;
  Engine::Ref<Zivur::HowToPlay> howToPlay;
  Engine::Ref<Zivur::Tutorial> tutorial;  // the tutorial overlay, none without one
  Engine::Ref<Engine::Component> currentScreen;  // none between screens
  std::unique_ptr<Zivur::MouseController> MouseController;
  StageTools::Timers::Stopwatch startGame;  // on the unscaled clock

  GUI* Gui() const { return gui.Get(); }
  Zivur::Tutorial* Tutorial() const { return tutorial.Get(); }
  // Playing time of the current level in 100-nanosecond ticks.
  std::int64_t GameTimeMs() const;

  // Finds the game's boards and screens in the loaded scenes and opens the menu.
  void GlobalInit();
  void GlobalRelease();
  void InitGame(const std::string& gamePlanId);
  void ReleaseGame();
  void OpenMenu();
  void OpenHowToPlay(bool popupMode);
  // Shows the best results; a level id with a non-zero time opens the name dialog too.
  void OpenTopScore(const std::string& gamePlanId, float newPrizeScore, std::int64_t newBestScore);
  // True when the game may be left: only from the game's menu.
  bool Back();
  // Releases every board and hides every screen.
  void CloseAllScreens();
  GamePlan* GetGamePlanById(const std::string& gamePlanId) const;
  // Only while the active plan runs the tutorial: shows the overlay and reports the step.
  void TriggerTutorialStep(int step);
};

}  // namespace Game::Zivur
