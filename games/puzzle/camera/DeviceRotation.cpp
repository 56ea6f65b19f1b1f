/*
 * Holds the screen to landscape while the puzzle is open and frees it afterwards.
 * TurnOnAutorotation allows only the two landscape orientations and, if the screen is upright,
 * forces one of them for a frame before automatic rotation takes over. RevertDeviceRotation is its
 * counterpart for leaving.
 */
#include "games/puzzle/camera/DeviceRotation.h"

#include "platform/engine/ComponentRegistry.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::DeviceRotation, "DeviceRotation")

using Engine::Display;
using Engine::ScreenOrientation;

namespace {
bool Landscape(ScreenOrientation o) { return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight; }
}  // namespace

ScreenOrientation DeviceRotation::GetCurrentScreenOrientation() {
  switch (Display::CurrentDeviceOrientation()) {
    case Engine::DeviceOrientation::Portrait: return ScreenOrientation::Portrait;
    case Engine::DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
    case Engine::DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
    // Device states not listed above also count as landscape, so under automatic rotation they
    // cause no forced turn.
    default: return ScreenOrientation::LandscapeLeft;
  }
}

void DeviceRotation::TurnOnAutorotation() {
  Display::SetAutorotate(ScreenOrientation::LandscapeLeft, true);
  Display::SetAutorotate(ScreenOrientation::LandscapeRight, true);
  Display::SetAutorotate(ScreenOrientation::Portrait, false);
  Display::SetAutorotate(ScreenOrientation::PortraitUpsideDown, false);
  // Under automatic rotation the screen shows what the device is held at.
  const ScreenOrientation shown = Display::Orientation() == ScreenOrientation::AutoRotation
                                      ? GetCurrentScreenOrientation()
                                      : Display::Orientation();
  if (Landscape(shown)) return;
  Display::SetOrientation(ScreenOrientation::LandscapeLeft);
  StartRoutine(AutorotateNextFrame());
}

Engine::Routine DeviceRotation::AutorotateNextFrame() {
  // Without the wait, AutoRotation would replace the forced LandscapeLeft within the same frame.
  co_await Engine::NextFrame();
  Display::SetOrientation(ScreenOrientation::AutoRotation);
}

// Nothing was saved beforehand: all four orientations are allowed, whatever was set before the
// puzzle.
void DeviceRotation::RevertDeviceRotation() {
  for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                              ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
    Display::SetAutorotate(o, true);
  Display::SetOrientation(ScreenOrientation::AutoRotation);
}

}  // namespace Game::Puzzle
