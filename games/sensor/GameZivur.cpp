/*
 * Puts off starting the grid controller until Init has been called and a game plan exists,
 * checking once per frame. The flag set at that point also gates release and back, so neither
 * reaches the controller before it has been initialised.
 */
#include "games/sensor/GameZivur.h"

#include "games/grid/GameController.h"
#include "games/grid/GamePlan.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::GameZivur, "GameZivur")

void GameZivur::DeclareFields(Engine::FieldList& f) { GameView::DeclareFields(f); }

GameZivur::GameZivur() {
  OnMessage("TopMenuBack", [this](const std::any&) { TopMenuBack(); });
}

void GameZivur::Init() { initCalled = true; }

void GameZivur::Update() {
  // The flags are tested first, which spares the object search before Init and after the start.
  if (initialized || !initCalled || !Engine::FindObjectOfType<Zivur::GamePlan>()) return;
  Zivur::GameController::Instance().GlobalInit();
  initialized = true;
}

void GameZivur::Release() {
  if (initialized) Zivur::GameController::Instance().GlobalRelease();
}

bool GameZivur::Back() { return initialized ? Zivur::GameController::Instance().Back() : true; }

void GameZivur::TopMenuBack() { Back(); }

}  // namespace Game
