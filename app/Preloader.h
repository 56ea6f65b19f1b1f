#pragma once
// The full-screen loading cover that fades in before a scene load and out after it.
#include <optional>

#include "platform/engine/Component.h"
#include "stagetools/easing/Tweens.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

class Preloader : public Engine::Component {
 public:
  void Show(float time);
  void Hide(float time);
  bool CustomHideFlag() const { return customHideFlag; }
  void SetCustomHideFlag(bool value) { customHideFlag = value; }
  bool Showing() const { return showing; }

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::CanvasGroup* Cover();
  void Start(float from, float to, float time);

  bool customHideFlag = false;
  std::optional<StageTools::Easing::FloatEasing> alphaEasing;
  Engine::Ref<Engine::CanvasGroup> cover;
  bool showing = false;
};

}  // namespace Game
