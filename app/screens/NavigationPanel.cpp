/*
 * Shows the visited scenes as a row of buttons and turns a click into a return to one of them.
 * Start hands the application's history to SetScenes, which keeps its own copy, and
 * ButtonClickHandler takes its index from that copy.
 */
#include "app/screens/NavigationPanel.h"

#include <cstdlib>

#include "app/App.h"
#include "app/screens/NavigationPanelButton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "scene/FilterPanel.h"
#include "stagetools/core/Locale.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::NavigationPanel, "NavigationPanel")

void NavigationPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("buttons", &NavigationPanel::buttons);
  f.Add("separators", &NavigationPanel::separators);
}

NavigationPanel::NavigationPanel() {
  OnMessage("ButtonClickHandler", [this](const std::any& argument) {
    // The pointer form of any_cast gives null for an argument that isn't a std::string, so such a
    // message is ignored instead of throwing.
    const auto* index = std::any_cast<std::string>(&argument);
    if (index) ButtonClickHandler(std::atoi(index->c_str()));
  });
}

void NavigationPanel::Awake() {
  if (App::Phone()) gameObject().SetActive(false);
}

void NavigationPanel::Start() {
  if (App* app = App::Instance()) SetScenes(app->ScenesHistory());
}

void NavigationPanel::SetScenes(const std::vector<std::string>& value) {
  scenes = value;
  const std::size_t count = scenes.size();
  for (std::size_t j = 0; j < buttons.size(); ++j) {
    NavigationPanelButton* button = buttons[j].Get();
    if (!button) continue;
    button->gameObject().SetActive(j < count);
    button->SetText(j < count ? StageTools::Core::Locale::GetString("SceneName." + scenes[j]) : "");
  }
  // One separator fewer than scenes stays on: with 3 scenes, separators 0 and 1.
  for (std::size_t j = 0; j < separators.size(); ++j)
    if (separators[j]) separators[j]->SetActive(j + 1 < count);
}

void NavigationPanel::ButtonClickHandler(int buttonIndex) {
  FilterPanel::FilterPanelOpened() = false;
  if (buttonIndex < 0 || static_cast<std::size_t>(buttonIndex) >= scenes.size()) return;
  App* app = App::Instance();
  if (!app) return;
  const std::string scene = scenes[static_cast<std::size_t>(buttonIndex)];
  // The chosen scene is popped too: with 4 scenes and index 1, three pops leave scene 0 before the
  // load.
  for (std::size_t n = scenes.size() - static_cast<std::size_t>(buttonIndex); n > 0; --n)
    if (!app->PopSceneHistory()) break;
  app->LoadScene(scene, false, "");
}

}  // namespace Game
