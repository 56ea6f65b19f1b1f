#pragma once
// What every camera control shares: screen travel in inches, the zoom factor of a pinch or
// wheel movement, and the follow step that moves a value towards its goal each frame.
#include "platform/math/Types.h"

namespace Game::CameraMath {

// The density for camera input: 96 in the browser build, the platform's own reported density
// on development hosts, ScreenUtils.Dpi elsewhere; 96 when the density is unknown (0).
float InputDensity();
float PixelsToInches(float pixels);

// The distance factor of a zoom input `amount` (inches of pinch, or wheel units): 1 / (a × speed
// + 1) when spreading or scrolling up (a > 0) comes closer, 1 − a × speed when a < 0, 1 at 0.
float ZoomFactor(float amount, float zoomSpeed);

// The fraction of the way to the goal a follow step covers: min(1, 10 × frame time).
float FollowFraction(float frameTime);
// Linear for positions and distances, spherical for rotations.
float Follow(float current, float goal, float frameTime);
Engine::Vector3 Follow(const Engine::Vector3& current, const Engine::Vector3& goal, float frameTime);
Engine::Quaternion Follow(const Engine::Quaternion& current, const Engine::Quaternion& goal, float frameTime);

// The primary pointer of a drag: the first finger while any touches the screen, else the
// primary mouse button.
struct PrimaryPointer {
  bool down = false;  // went down this frame
  bool held = false;
  Engine::Vector2 position{0, 0};
};
PrimaryPointer ReadPrimaryPointer();
// Where the view of a camera placed at `position` looking along `forward` meets the horizontal
// plane through the world origin; false when it does not.
bool GroundPoint(const Engine::Vector3& position, const Engine::Vector3& forward, Engine::Vector3& point);
// Whether a screen position is over an element of the interface.
bool OverUserInterface(Engine::Vector2 position);

}  // namespace Game::CameraMath
