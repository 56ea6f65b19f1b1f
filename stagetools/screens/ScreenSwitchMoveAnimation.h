/*
 * Declares a transition whose travel direction, easing type and two durations are fixed at
 * construction. The screens and their sizes arrive later through Init, and Update takes the frame
 * time. The new and old screens have separate durations and separate tweens, but share one easing
 * type.
 */
#pragma once
// Slides the new screen in and the old one out in one direction.
#include <optional>

#include "platform/math/Types.h"
#include "stagetools/easing/EasingFunctions.h"
#include "stagetools/easing/Tweens.h"
#include "stagetools/screens/ScreenSwitchAnimation.h"

namespace StageTools::Screens {

enum class AnimationDirection { RightToLeft = 0, LeftToRight = 1, BottomUp = 2, TopDown = 3 };

class ScreenSwitchMoveAnimation : public ScreenSwitchAnimation {
 public:
  explicit ScreenSwitchMoveAnimation(AnimationDirection direction);
  ScreenSwitchMoveAnimation(AnimationDirection direction, Easing::EasingType easingType, float newScreenDuration,
                            float oldScreenDuration);

  void Init(Screen* newScreen, Screen* oldScreen, float screenWidth, float screenHeight) override;
  bool Update(float deltaTime) override;

 private:
  AnimationDirection direction;
  Easing::EasingType easingType;
  float newScreenDuration;
  float oldScreenDuration;
  // An optional can exist without a tween in it, so it must hold a value before it is
  // dereferenced.
  std::optional<Easing::Vector2Easing> newScreenEasing;
  std::optional<Easing::Vector2Easing> oldScreenEasing;
};

}  // namespace StageTools::Screens
