#pragma once
// Base of the animations that run while the screen manager switches screens.
namespace StageTools::Screens {

class Screen;

class ScreenSwitchAnimation {
 public:
  virtual ~ScreenSwitchAnimation() = default;
  virtual void Init(Screen* newScreen, Screen* oldScreen, float screenWidth, float screenHeight);
  virtual bool Initialized() const { return initialized; }
  // Advances the animation; true when it has finished.
  virtual bool Update(float deltaTime) { return false; }

 protected:
  Screen* newScreen = nullptr;
  Screen* oldScreen = nullptr;
  float screenWidth = 0;
  float screenHeight = 0;
  bool initialized = false;
};

}  // namespace StageTools::Screens
