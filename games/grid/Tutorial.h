#pragma once
// The tutorial overlay of the first level: one authored panel per step, each shown the first
// time its step is reported in a level. Closing the panel of step 3 reports step 4. The
// overlay shrinks uniformly on a game screen smaller than 360 x 410 units.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {
class GameObject;
}

namespace Game::Zivur {

class Tutorial : public Engine::Component {
 public:
  Tutorial();

  std::vector<Engine::Ref<Engine::GameObject>> TutorialSteps;  // one panel per step
  std::vector<bool> stepsTriggered;

  // Hides every panel; no step shown yet.
  void Reset();
  // Shows the overlay fitted to the game screen.
  virtual void Init();
  virtual void TriggerStep(int step);
  bool IsStepTriggered(int step) const;
  void CloseStep(int step);
  void CloseAllSteps();
  void OnResize(Engine::Vector2 sizeDelta);

  // At creation, so a step reported in the overlay's first frame stays shown.
  void Awake() override { Reset(); }
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
