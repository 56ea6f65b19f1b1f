#include "scene/CameraMath.h"

#include <algorithm>

#include "platform/engine/Platform.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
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

float PixelsToInches(float pixels) { return pixels / InputDensity(); }

float ZoomFactor(float amount, float zoomSpeed) {
  if (amount > 0) return 1.0f / (amount * zoomSpeed + 1.0f);
  if (amount < 0) return 1.0f - amount * zoomSpeed;
  return 1.0f;
}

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

}  // namespace Game::CameraMath
