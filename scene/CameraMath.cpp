/*
 * Stateless helpers that turn pointer input into camera movement: pixel travel becomes inches,
 * zoom input becomes a distance factor, and the follow functions ease a value towards its goal.
 * The pointer and interface queries read the engine's current input and event system at each call,
 * so results hold for the moment of asking.
 */
#include "scene/CameraMath.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/EventSystem.h"
#include "stagetools/screens/ScreenUtils.h"
#include "stagetools/utils/BuildClass.h"

namespace Game::CameraMath {

namespace {
constexpr float BrowserDensity = 96;
}  // namespace

float InputDensity() {
  float density = 0;
  if (StageTools::Utils::IsBrowserBuild()) density = BrowserDensity;
  else if (Engine::Application::IsEditor()) density = Engine::Display::Dpi();
  else density = StageTools::Screens::ScreenUtils::Dpi();
  // An unknown density would make every travel infinite.
  return density > 0 ? density : BrowserDensity;
}

// At a density of 96, a drag of 192 pixels gives 2 inches.
float PixelsToInches(float pixels) { return pixels / InputDensity(); }

// Equal amounts in and out cancel: with speed 0.5, an amount of 1 gives 1 / 1.5 and -1 gives 1.5,
// whose product is 1. For a positive speed the factor stays above zero, so a distance multiplied
// by it cannot change sign.
float ZoomFactor(float amount, float zoomSpeed) {
  if (amount > 0) return 1.0f / (amount * zoomSpeed + 1.0f);
  if (amount < 0) return 1.0f - amount * zoomSpeed;
  return 1.0f;
}

// The cap keeps a slow frame from overshooting: 0.02 s covers 0.2 of the way, while 0.1 s or more
// lands on the goal.
float FollowFraction(float frameTime) { return std::min(1.0f, 10.0f * frameTime); }

float Follow(float current, float goal, float frameTime) {
  return current + (goal - current) * FollowFraction(frameTime);
}

Engine::Vector3 Follow(const Engine::Vector3& current, const Engine::Vector3& goal, float frameTime) {
  return Engine::Lerp(current, goal, FollowFraction(frameTime));
}

Engine::Quaternion Follow(const Engine::Quaternion& current, const Engine::Quaternion& goal, float frameTime) {
  return Engine::Slerp(current, goal, FollowFraction(frameTime));
}

PrimaryPointer ReadPrimaryPointer() {
  PrimaryPointer pointer;
  const auto& touches = Engine::Input::Touches();
  if (!touches.empty()) {
    const Engine::Touch& first = touches.front();
    // In the frame a finger lifts, its touch still supplies the position but held is already
    // false. The mouse is not read while any touch is listed.
    pointer.down = first.phase == Engine::TouchPhase::Began;
    pointer.held = first.phase != Engine::TouchPhase::Ended && first.phase != Engine::TouchPhase::Canceled;
    pointer.position = first.position;
  } else {
    pointer.down = Engine::Input::GetMouseButtonDown(0);
    pointer.held = Engine::Input::GetMouseButton(0);
    pointer.position = Engine::Input::MousePosition();
  }
  return pointer;
}

bool GroundPoint(const Engine::Vector3& position, const Engine::Vector3& forward, Engine::Vector3& point) {
  const Engine::Ray ray(position, forward);
  float enter = 0;
  if (!Engine::Plane(Engine::WorldUp(), Engine::Vector3(0, 0, 0)).Raycast(ray, enter)) return false;
  // Measured along the ray's own direction, to which the distance belongs. On a miss the function
  // has already returned and point is left unchanged.
  point = ray.Origin() + ray.Direction() * enter;
  return true;
}

bool OverUserInterface(Engine::Vector2 position) {
  // With no current event system nothing counts as interface, so the answer is false.
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  return events && !events->RaycastAll(position).empty();
}

}  // namespace Game::CameraMath
