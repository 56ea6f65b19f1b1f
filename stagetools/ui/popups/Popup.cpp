/*
 * Holds a popup's opening argument and size until it goes; Close forwards to the virtual Destroy,
 * so an override of Destroy runs on that path too.
 */
#include "stagetools/ui/popups/Popup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI::Popups {

void Popup::Resize(float newWidth, float newHeight) {
  width = newWidth;
  height = newHeight;
}

void Popup::Open(PopupManager*, std::any init, float newWidth, float newHeight) {
  initObject = std::move(init);
  Resize(newWidth, newHeight);
}

void Popup::Close() { Destroy(); }

void Popup::Destroy() {
  initObject.reset();
  Engine::Destroy(&gameObject());
}

Engine::RectTransform* Popup::RectTransform() {
  // Looked up on first use and kept.
  if (!rectTransform) rectTransform = Engine::RectTransformOf(*this);
  return rectTransform.Get();
}

}  // namespace StageTools::UI::Popups
