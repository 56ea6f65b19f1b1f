/*
 * Implements the basic life of a panel: Init stores its context and sizes it, Activate and
 * Deactivate flip a flag, and Release drops the context. None of these raises Initialized; that is
 * left to OnInitialized, which a derived screen calls once its content is ready.
 */
#include "stagetools/screens/Screen.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::Screens {

PROUD_REGISTER_COMPONENT(StageTools::Screens::Screen, "Screen")

void Screen::Init(ScreenManager* manager, OpenScreenParamsPtr params, float width, float height) {
  screenManager = manager;
  openScreenParams = std::move(params);
  screenWidth = width;
  screenHeight = height;
  rectTransform = RectTransform();
  if (rectTransform) {
    rectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    rectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
  }
  isInitialized = true;
}

void Screen::Activate() { isActive = true; }
void Screen::Deactivate() { isActive = false; }

void Screen::Release() {
  // ScreenName() returns an empty string from here on, since it reads the name from the params.
  openScreenParams.reset();
  screenManager = nullptr;
  isInitialized = false;
}

void Screen::Resize(float width, float height) {
  screenWidth = width;
  screenHeight = height;
  // Looks the transform up again instead of using the member, which is unset until Init has run.
  if (auto* rect = RectTransform()) {
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
  }
}

Engine::CanvasGroup* Screen::CanvasGroup() {
  // Looked up or added on the first call, then cached.
  if (!canvasGroup) {
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<Engine::CanvasGroup>();
  }
  return canvasGroup.Get();
}

Engine::RectTransform* Screen::RectTransform() const {
  return dynamic_cast<Engine::RectTransform*>(&transform());
}

}  // namespace StageTools::Screens
