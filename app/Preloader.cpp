/*
 * Fades a cover in and out. Show and Hide set the direction in showing and pass the alpha range to
 * the three-argument Start; Update then advances the fade and switches the cover off once a hide
 * has finished.
 */
#include "app/Preloader.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::Preloader, "Preloader")

void Preloader::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

Engine::CanvasGroup* Preloader::Cover() {
  if (!cover) cover = gameObject().GetComponentInChildren<Engine::CanvasGroup>(true);
  return cover.Get();
}

// Callers must set showing first, as the immediate branch reads it. A new call drops a running
// fade and jumps to its own starting alpha.
void Preloader::Start(float from, float to, float time) {
  Engine::CanvasGroup* group = Cover();
  if (!group) return;
  group->SetAlpha(from);
  alphaEasing.reset();
  group->gameObject().SetActive(true);
  if (time <= 0) {
    group->SetAlpha(to);
    if (!showing) group->gameObject().SetActive(false);
  } else {
    alphaEasing.emplace(from, to, time, StageTools::Easing::EasingType::Linear);
  }
}

void Preloader::Show(float time) {
  Engine::Log::Info("Show preloader");
  customHideFlag = false;
  showing = true;
  Start(0, 1, time);
}

void Preloader::Hide(float time) {
  Engine::Log::Info("Hide preloader");
  showing = false;
  Start(1, 0, time);
}

void Preloader::Update() {
  if (!alphaEasing) return;
  alphaEasing->Update();
  if (Engine::CanvasGroup* group = Cover()) group->SetAlpha(alphaEasing->Value());
  if (alphaEasing->Finished()) {
    alphaEasing.reset();
    // After a show the cover stays active; only a finished hide disables it.
    if (!showing && Cover()) Cover()->gameObject().SetActive(false);
  }
}

}  // namespace Game
