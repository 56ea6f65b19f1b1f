#include "games/grid/GameController.h"

#include "games/grid/GUI.h"
#include "games/grid/GamePlan.h"
#include "games/grid/HowToPlay.h"
#include "games/grid/MouseController.h"
#include "games/grid/TopScore.h"
#include "games/grid/Tutorial.h"
#include "games/grid/ZivurMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Game::Zivur {
namespace {

constexpr int StepLevelStarted = 0;

void Show(Engine::Component* screen, bool shown) {
  if (screen) screen->gameObject().SetActive(shown);
}

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

GameController& GameController::Instance() { return Engine::World::Current().Subsystem<GameController>(); }

std::int64_t GameController::GameTimeMs() const { return activeGamePlan ? startGame.ElapsedTicks() : 0; }

void GameController::GlobalInit() {
  gamePlans.clear();
  for (GamePlan* plan : Engine::FindObjectsOfType<GamePlan>(true)) gamePlans.emplace_back(plan);
  zivurMenu = Engine::FindObjectOfType<ZivurMenu>(true);
  gui = Engine::FindObjectOfType<GUI>(true);
  topScore = Engine::FindObjectOfType<Zivur::TopScore>(true);
  howToPlay = Engine::FindObjectOfType<Zivur::HowToPlay>(true);
  tutorial = Engine::FindObjectOfType<Zivur::Tutorial>(true);
  MouseController = std::make_unique<Zivur::MouseController>(ClickInchesTolerance);
  OpenMenu();
}

void GameController::GlobalRelease() {
  ReleaseGame();
  gamePlans.clear();  // the boards go with the game's scene
}

void GameController::ReleaseGame() {
  if (GamePlan* plan = activeGamePlan.Get()) plan->Release();
  activeGamePlan = nullptr;
}

void GameController::CloseAllScreens() {
  for (const auto& plan : gamePlans)
    if (plan) plan->Release();
  activeGamePlan = nullptr;
  Show(zivurMenu.Get(), false);
  Show(gui.Get(), false);
  Show(howToPlay.Get(), false);
  Show(topScore.Get(), false);
  Show(tutorial.Get(), false);
  currentScreen = nullptr;
}

void GameController::OpenMenu() {
  CloseAllScreens();
  Show(zivurMenu.Get(), true);
  currentScreen = zivurMenu.Get();
}

GamePlan* GameController::GetGamePlanById(const std::string& gamePlanId) const {
  for (const auto& plan : gamePlans)
    if (plan && plan->gamePlanId == gamePlanId) return plan.Get();
  return nullptr;
}

void GameController::InitGame(const std::string& gamePlanId) {
  CloseAllScreens();
  GamePlan* plan = GetGamePlanById(gamePlanId);
  if (!plan) {
    OpenMenu();
    return;
  }
  activeGamePlan = plan;
  Show(gui.Get(), true);
  plan->Init();
  Show(tutorial.Get(), plan->Tutorial());
  if (Zivur::Tutorial* overlay = tutorial.Get()) overlay->Reset();
  currentScreen = plan;
  startGame.Start();
  TriggerTutorialStep(StepLevelStarted);
}

void GameController::OpenHowToPlay(bool popupMode) {
  if (!popupMode) CloseAllScreens();
  if (Zivur::HowToPlay* screen = howToPlay.Get()) {
    screen->PopupMode = popupMode;
    Show(screen, true);
    if (!popupMode) currentScreen = screen;
  }
}

void GameController::OpenTopScore(const std::string& gamePlanId, float newPrizeScore, std::int64_t newBestScore) {
  CloseAllScreens();
  Zivur::TopScore* screen = topScore.Get();
  if (!screen) return;
  Show(screen, true);
  screen->RecordNewTopScore(gamePlanId, newPrizeScore, newBestScore);
  currentScreen = screen;
}

bool GameController::Back() {
  Zivur::HowToPlay* popup = howToPlay.Get();
  if (popup && popup->PopupMode && popup->gameObject().ActiveSelf()) {
    popup->Close();
    return false;
  }
  auto* backable = dynamic_cast<IBackable*>(currentScreen.Get());
  return backable ? backable->Back() : true;
}

void GameController::TriggerTutorialStep(int step) {
  GamePlan* plan = activeGamePlan.Get();
  Zivur::Tutorial* overlay = tutorial.Get();
  if (!plan || !plan->Tutorial() || !overlay) return;
  overlay->Init();
  overlay->TriggerStep(step);
}

}  // namespace Game::Zivur
