/*
 * Picks a game template by scene name, instantiates it under this container and keeps the instance
 * in gameInstance, to which resizing, back and release are passed on. InitGame() has to run first;
 * without an instance those calls do nothing, and Back() answers true.
 */
#include "games/sensor/GameContainer.h"

#include <algorithm>

#include "app/App.h"
#include "games/sensor/GameView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::GameContainer, "GameContainer")

void GameContainer::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("gameTemplates", &GameContainer::gameTemplates);
}

void GameContainer::Init() { InitGame(); }

void GameContainer::InitGame() {
  App* app = App::Instance();
  const std::string sceneName = app ? app->CurrentSceneName() : std::string();
  GameView* gameTemplate = FindGameTemplate(sceneName);
  if (!gameTemplate) {
    Engine::Log::Warning("No game for the scene " + sceneName);
    // Leaves gameInstance as it was, so after a failed first lookup the container simply stays
    // empty.
    return;
  }
  gameInstance = Engine::Instantiate(gameTemplate, RectTransform());
  gameInstance->gameObject().SetActive(true);
  // The game is active and already scaled by the time its own Init() runs.
  RescaleGameInstance();
  Engine::Log::Info("Game started: " + sceneName);
  gameInstance->Init();
}

GameView* GameContainer::FindGameTemplate(const std::string& gameName) const {
  for (const auto& t : gameTemplates)
    if (t && t->gameObject().Name() == gameName) return t.Get();
  return nullptr;
}

void GameContainer::RescaleGameInstance() {
  Engine::RectTransform* container = RectTransform();
  Engine::RectTransform* game = gameInstance ? gameInstance->RectTransform() : nullptr;
  if (!container || !game) return;
  // The smaller ratio makes both sides fit: an 800x600 game in a 1600x900 container gives min(2,
  // 1.5) = 1.5, so it covers 1200x900.
  const float s = std::min(container->Width() / game->Width(), container->Height() / game->Height());
  game->SetLocalScale({s, s, 1});
}

void GameContainer::Resize() {
  if (gameInstance) RescaleGameInstance();
}

bool GameContainer::Back() { return gameInstance ? gameInstance->Back() : true; }

void GameContainer::Release() {
  if (!gameInstance) return;
  gameInstance->Release();
  // Clearing the reference makes a second Release() a no-op.
  gameInstance = nullptr;
}

}  // namespace Game
