/*
 * Collects the world's boards at the start, drops them at the end, and passes tutorial steps on to
 * the overlay when the active plan takes part in the tutorial.
 */
#include "games/grid/GameController.h"

#include "games/grid/GamePlan.h"
#include "games/grid/Tutorial.h"
#include "platform/engine/World.h"

namespace Game::Zivur {

GameController& GameController::Instance() { return Engine::World::Current().Subsystem<GameController>(); }

void GameController::GlobalInit() {
  // Emptied first, so a repeated start does not list boards twice.
  gamePlans.clear();
  for (GamePlan* plan : Engine::FindObjectsOfType<GamePlan>()) gamePlans.emplace_back(plan);
}

void GameController::GlobalRelease() {
  gamePlans.clear();
  activeGamePlan = nullptr;
}

void GameController::TriggerTutorialStep(int step) {
  GamePlan* plan = activeGamePlan.Get();
  Zivur::Tutorial* overlay = tutorial.Get();
  if (!plan || !plan->Tutorial() || !overlay) return;
  // Called ahead of each reported step, not just the first.
  overlay->Init();
  overlay->TriggerStep(step);
}

}  // namespace Game::Zivur
