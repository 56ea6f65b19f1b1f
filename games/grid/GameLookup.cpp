/*
 * Null-tolerant helpers that look up their target anew on each call, so callers need not hold
 * references to the screen, camera or tracker.
 */
#include "games/grid/GameLookup.h"

#include "games/grid/GUI.h"
#include "games/grid/GameController.h"
#include "games/grid/GameZivurCamera.h"
#include "games/grid/MouseController.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

namespace Game::Zivur {

GUI* GameScreen() { return Engine::FindObjectOfType<GUI>(true); }

void SetBoardCameraActive(bool active) {
  if (GameZivurCamera* camera = GameZivurCamera::Instance()) camera->SetActive(active);
}

const MouseController* PressTracker() { return GameController::Instance().MouseController.get(); }

bool PressBeganOnGui() {
  const MouseController* mouse = PressTracker();
  // With no tracker the answer is true, so a caller that ignores presses on the interface ignores
  // untracked ones too.
  return !mouse || mouse->MouseDownOnGui;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace Game::Zivur
