/*
 * Hands the scene's stored texts and content id to the current main screen when the component
 * starts.
 */
#include "app/screens/MainScreenDefaults.h"

#include "app/screens/MainScreen.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MainScreenDefaults, "MainScreenDefaults")

void MainScreenDefaults::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("title", &MainScreenDefaults::title);
  f.Add("description", &MainScreenDefaults::description);
  f.Add("contentId", &MainScreenDefaults::contentId);
}

void MainScreenDefaults::Start() {
  MainScreen::SetTitle(title);
  MainScreen::ShowInfoText(description, false);
  MainScreen::SetDetailSceneName("");
  // Has to follow SetTitle, which shows the phone's back button; this call hides it again when the
  // id is "MainMenu".
  MainScreen::SetContentId(contentId);
}

}  // namespace Game
