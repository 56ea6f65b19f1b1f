#pragma once
// The tutorial overlay as the game controller drives it: shown and fitted to the game screen
// (Init), then told which step was reached (TriggerStep). The overlay itself, with its step
// panels, implements both.
#include "platform/engine/Component.h"

namespace Game::Zivur {

class Tutorial : public Engine::Component {
 public:
  virtual void Init() = 0;
  virtual void TriggerStep(int step) = 0;
};

}  // namespace Game::Zivur
