#pragma once
// The power-grid game's controller, one per run (per world): the level being played and the
// tutorial events that the game reports.
#include <vector>

#include "platform/engine/Object.h"

namespace Game::Zivur {

class GamePlan;
class Tutorial;

class GameController {
 public:
  // Made on first use in the current world.
  static GameController& Instance();

  Engine::Ref<GamePlan> activeGamePlan;  // the level being played, none otherwise
  Engine::Ref<Zivur::Tutorial> tutorial;  // the tutorial overlay, none without one
  std::vector<Engine::Ref<GamePlan>> gamePlans;  // every board of the game scene, found at GlobalInit()

  // Starts the game over the boards of the loaded scenes, and ends it. The game's menu and
  // its levels come with the game flow; until then the game stays at its menu.
  void GlobalInit();
  void GlobalRelease();
  // True when the game may be left: only from the game's menu.
  bool Back() const { return true; }

  // Only while the active plan runs the tutorial: shows the overlay and reports the step.
  void TriggerTutorialStep(int step);
};

}  // namespace Game::Zivur
