/*
 * Slides the new screen in from one edge while the old one leaves through the opposite edge. Init
 * places both screens and creates one easing for each; Update advances the easings and drops them
 * as they finish. The animation is over when neither is left.
 */
#include "stagetools/screens/ScreenSwitchMoveAnimation.h"

#include "platform/ui/RectTransform.h"
#include "stagetools/screens/Screen.h"

namespace StageTools::Screens {

ScreenSwitchMoveAnimation::ScreenSwitchMoveAnimation(AnimationDirection d)
    : ScreenSwitchMoveAnimation(d, Easing::EasingType::InOutCubic, 0.3f, 0.5f) {}

ScreenSwitchMoveAnimation::ScreenSwitchMoveAnimation(AnimationDirection d, Easing::EasingType type, float newDuration,
                                                     float oldDuration)
    : direction(d), easingType(type), newScreenDuration(newDuration), oldScreenDuration(oldDuration) {}

namespace {
void Place(Screen* screen, const Engine::Vector2& position) {
  // A missing screen or one without a RectTransform is skipped.
  if (screen && screen->RectTransform()) screen->RectTransform()->SetAnchoredPosition(position);
}
}  // namespace

void ScreenSwitchMoveAnimation::Init(Screen* newOne, Screen* oldOne, float width, float height) {
  // Goes first because it sets newScreen and oldScreen, which the Place calls below use.
  ScreenSwitchAnimation::Init(newOne, oldOne, width, height);
  Engine::Vector2 newStart(0, 0), oldEnd(0, 0);
  switch (direction) {
    // With a width of 800 the new screen moves from x 800 to 0 and the old one from 0 to -800.
    case AnimationDirection::RightToLeft: newStart = {width, 0}, oldEnd = {-width, 0}; break;
    case AnimationDirection::LeftToRight: newStart = {-width, 0}, oldEnd = {width, 0}; break;
    case AnimationDirection::BottomUp: newStart = {0, -height}, oldEnd = {0, height}; break;
    case AnimationDirection::TopDown: newStart = {0, height}, oldEnd = {0, -height}; break;
  }
  Place(newScreen, newStart);
  Place(oldScreen, {0, 0});
  newScreenEasing.emplace(newStart, Engine::Vector2(0, 0), newScreenDuration, easingType);
  oldScreenEasing.emplace(Engine::Vector2(0, 0), oldEnd, oldScreenDuration, easingType);
}

bool ScreenSwitchMoveAnimation::Update(float deltaTime) {
  if (newScreenEasing) {
    if (newScreenEasing->Update(deltaTime)) Place(newScreen, newScreenEasing->Value());
    if (newScreenEasing->Finished()) {
      newScreenEasing.reset();
      // Once a faster new screen has arrived, the old one need not finish its path. With the
      // default durations the switch therefore ends after about 0.3 instead of 0.5.
      if (newScreenDuration < oldScreenDuration) oldScreenEasing.reset();
    }
  }
  if (oldScreenEasing) {
    if (oldScreenEasing->Update(deltaTime)) Place(oldScreen, oldScreenEasing->Value());
    if (oldScreenEasing->Finished()) oldScreenEasing.reset();
  }
  return !newScreenEasing && !oldScreenEasing;
}

}  // namespace StageTools::Screens
