#include "games/grid/GameController.h"

#include "games/grid/GamePlan.h"
#include "games/grid/Tutorial.h"
#include "platform/engine/World.h"

namespace Game::Zivur {

GameController& GameController::Instance() { return Engine::World::Current().Subsystem<GameController>(); }

void GameController::TriggerTutorialStep(int step) {
  GamePlan* plan = activeGamePlan.Get();
  Zivur::Tutorial* overlay = tutorial.Get();
  if (!plan || !plan->Tutorial() || !overlay) return;
  overlay->Init();
  overlay->TriggerStep(step);
}

}  // namespace Game::Zivur
