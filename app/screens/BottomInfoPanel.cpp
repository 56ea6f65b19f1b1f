/*
 * Shows and hides the description panel by switching its own game object on and off.
 */
#include "app/screens/BottomInfoPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "stagetools/ui/layout/VerticalLayoutAlign.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::BottomInfoPanel, "BottomInfoPanel")

void BottomInfoPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("infoText", &BottomInfoPanel::infoText);
  f.Add("closeButton", &BottomInfoPanel::closeButton);
}

BottomInfoPanel::BottomInfoPanel() {
  OnMessage("CloseButtonClickHandler", [this](const std::any&) { CloseButtonClickHandler(); });
}

void BottomInfoPanel::Show(const std::string& text, bool displayCloseButton) {
  gameObject().SetActive(true);
  if (infoText) infoText->SetText(text);
  // The layout update follows the new text, as it would otherwise work with the previous one.
  if (auto* layout = GetComponent<StageTools::UI::VerticalLayoutAlign>()) layout->UpdateLayout();
  // Set on each call in both directions, so the choice of an earlier Show does not carry over to
  // the next text.
  if (closeButton) closeButton->SetActive(displayCloseButton);
}

void BottomInfoPanel::Hide() { gameObject().SetActive(false); }

}  // namespace Game
