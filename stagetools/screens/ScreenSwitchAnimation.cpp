/*
 * Stores the screens and size and marks the animation initialized, which lets ScreenManager start
 * updating it.
 */
#include "stagetools/screens/ScreenSwitchAnimation.h"


namespace StageTools::Screens {

void ScreenSwitchAnimation::Init(Screen* newOne, Screen* oldOne, float width, float height) {
  newScreen = newOne;
  oldScreen = oldOne;
  screenWidth = width;
  screenHeight = height;
  initialized = true;
}

}  // namespace StageTools::Screens
