/*
 * Connects the screen's life cycle and back action to the game container, after letting the base
 * class handle each life cycle step. Without a container the screen still works, and back goes
 * straight to the application.
 */
#include "games/sensor/GameScreen.h"

#include "app/App.h"
#include "games/sensor/GameContainer.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::GameScreen, "GameScreen")

void GameScreen::DeclareFields(Engine::FieldList& f) {
  Screen::DeclareFields(f);
  f.Add("gameContainer", &GameScreen::gameContainer);
}

GameScreen::GameScreen() {
  OnMessage("BackButtonHandler", [this](const std::any&) { BackButtonHandler(); });
  OnMessage("BackButtonClickHandler", [this](const std::any&) { BackButtonClickHandler(); });
}

void GameScreen::Init(StageTools::Screens::ScreenManager* manager, StageTools::Screens::OpenScreenParamsPtr params,
                      float width, float height) {
  Screen::Init(manager, std::move(params), width, height);
  if (gameContainer) gameContainer->InitGame();
  OnInitialized();
}

void GameScreen::Resize(float width, float height) {
  Screen::Resize(width, height);
  // The container is given no size: it reads its own rectangle, so it is called after the base has
  // handled the new one.
  if (gameContainer) gameContainer->Resize();
}

void GameScreen::Release() {
  Screen::Release();
  if (gameContainer) gameContainer->Release();
}

void GameScreen::BackButtonHandler() {
  // False means that the game has used the action itself, so the application must not leave the
  // scene.
  if (gameContainer && !gameContainer->Back()) return;
  if (App* app = App::Instance()) app->Back();
}

void GameScreen::BackButtonClickHandler() { BackButtonHandler(); }

}  // namespace Game
