#pragma once
// A popup that slides in from below its area and slides out downwards: its anchored
// position eases between (0, -height) and (0, 0) over 0.3 s, out-cubic.
#include <optional>

#include "stagetools/easing/Tweens.h"
#include "stagetools/ui/popups/AnimatedPopup.h"

namespace StageTools::UI::Popups {

class BottomUpAnimatedPopup : public AnimatedPopup {
 public:
  static constexpr float AnimationTime = 0.3f;

  void StartOpenAnimation() override;
  void StartCloseAnimation() override;
  bool Opening() const { return opening; }

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  void Ease(const Engine::Vector2& from, const Engine::Vector2& to);

  std::optional<Easing::Vector2Easing> easing;
  bool opening = false;
};

}  // namespace StageTools::UI::Popups
