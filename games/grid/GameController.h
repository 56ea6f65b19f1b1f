#pragma once
// The power-grid game's controller, one per run (per world): the level being played and the
// tutorial events that the game reports.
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

  // Only while the active plan runs the tutorial: shows the overlay and reports the step.
  void TriggerTutorialStep(int step);
};

}  // namespace Game::Zivur
