/*
 * Shows a message with one button and hides it again when CloseHandler runs. Open fills the texts,
 * activates the object and stores the callback, replacing one still waiting without running it.
 */
#include "app/popups/Popup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "stagetools/ui/layout/VerticalLayoutAlign.h"
#include "stagetools/utils/TextCase.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::Popup, "Popup")

void Popup::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("messageText", &Popup::messageText);
  f.Add("buttonText", &Popup::buttonText);
}

Popup::Popup() {
  OnMessage("CloseHandler", [this](const std::any&) { CloseHandler(); });
}

void Popup::Open(const std::string& message, const std::string& button, std::function<void()> callback) {
  if (buttonText) buttonText->SetText(button.empty() ? DefaultButtonText : button);
  if (messageText) messageText->SetText(StageTools::Utils::ToLower(message));
  gameObject().SetActive(true);
  // Comes after the texts are set, so that the layout works with the new message.
  if (auto* layout = gameObject().GetComponentInChildren<StageTools::UI::VerticalLayoutAlign>()) layout->UpdateLayout();
  closeCallbackHandler = std::move(callback);
}

void Popup::CloseHandler() {
  gameObject().SetActive(false);
  if (!closeCallbackHandler) return;
  // The callback leaves the member before it runs, so it may call Open again with a new callback
  // without that one being lost.
  auto callback = std::move(closeCallbackHandler);
  closeCallbackHandler = nullptr;
  callback();
}

}  // namespace Game
