#pragma once
// Keeps the screen in landscape while the puzzle runs and frees it when the user leaves. On
// platforms without orientation control the settings have no effect.
#include "platform/engine/Component.h"
#include "platform/engine/Platform.h"

namespace Game::Puzzle {

class DeviceRotation : public Engine::Component {
 public:
  // Automatic rotation between the two landscape orientations only; a screen held upright is
  // turned to landscape left first and handed back to automatic rotation a frame later.
  void TurnOnAutorotation();
  void SetDeviceRotationForGame() { TurnOnAutorotation(); }
  // All four orientations, automatic rotation.
  void RevertDeviceRotation();
  // The device's orientation when it is one of the four; landscape left otherwise.
  static Engine::ScreenOrientation GetCurrentScreenOrientation();

 private:
  Engine::Routine AutorotateNextFrame();
};

}  // namespace Game::Puzzle
