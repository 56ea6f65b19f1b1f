/*
 * Puts a scene's name into the linked text and then has the layout on the same object, if there is
 * one, fit itself to it. A missing text reads as an empty string.
 */
#include "app/screens/NavigationPanelButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "stagetools/ui/layout/HorizontalLayoutAlign.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::NavigationPanelButton, "NavigationPanelButton")

void NavigationPanelButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &NavigationPanelButton::text);
}

std::string NavigationPanelButton::Text() const { return text ? text->GetText() : std::string(); }

void NavigationPanelButton::SetText(const std::string& value) {
  if (text) text->SetText(value);
  if (auto* layout = GetComponent<StageTools::UI::HorizontalLayoutAlign>()) layout->UpdateLayout();
}

}  // namespace Game
