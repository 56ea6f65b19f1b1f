/*
 * Turns pointer, touch, wheel and key input into the position and orthographic size of the camera
 * on the same object. On each active frame Update first derives the zoom limits from the board
 * rectangle and the view's aspect ratio, then reads drag, zoom and keys. Those readers change only
 * the component's own fields, and ApplyToCamera writes the result to the camera once at the end.
 * The distance field is half the visible height, so both the zoom limits and the position limits
 * depend on it.
 */
#include "games/grid/GameZivurCamera.h"

#include <algorithm>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/screens/ScreenUtils.h"
#include "stagetools/touch/PinchGesture.h"

namespace Game::Zivur {
namespace {

constexpr float InitialDistance = 300.0f;
constexpr float UnitsPerInch = 100.0f;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::GameZivurCamera, "GameZivurCamera")

void GameZivurCamera::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("distance", &GameZivurCamera::distance);
}

GameZivurCamera* GameZivurCamera::Instance() { return Engine::FindObjectOfType<GameZivurCamera>(); }

void GameZivurCamera::Awake() {
  camera = GetComponent<Engine::Camera>();
  pinchGesture = gameObject().AddComponent<StageTools::TouchControls::PinchGesture>();
  distance = InitialDistance;
  active = true;
  ResetBounds();
  // The lambda reads active when it is called, so SetActive takes effect without registering
  // again.
  Engine::KeyboardNavigation::TakeArrowKeys(*this, [this] { return active; });
}

void GameZivurCamera::Update() {
  if (!active) return;
  CalibrateBounds();
  UpdateByUserInput();
}

void GameZivurCamera::SetBounds(float minDist, float maxDist, Engine::Vector2 minPos, Engine::Vector2 maxPos) {
  minDistance = minDist;
  maxDistance = maxDist;
  minPosition = minPos;
  maxPosition = maxPos;
}

// No maximum distance is passed in, because CalibrateBounds derives it from the rectangle and the
// camera ratio.
void GameZivurCamera::SetCalibrationBounds(float minCameraDist, Engine::Vector2 minPos, Engine::Vector2 maxPos,
                                           Engine::Canvas* canvas) {
  if (!canvas) return;
  minCameraDistance = minCameraDist;
  minPosition = minPos;
  maxPosition = maxPos;
  gameCanvas = canvas;
}

void GameZivurCamera::ResetBounds() {
  gameCanvas = nullptr;
  // With these extremes the rectangle's size overflows to infinity and its aspect is NaN. The
  // comparison in CalibrateBounds is then false and its other branch yields an infinite
  // maxDistance, so zooming out has no limit.
  const float big = std::numeric_limits<float>::max();
  minPosition = {-big, -big};
  maxPosition = {big, big};
  minDistance = minCameraDistance = -big;
  maxDistance = big;
}

void GameZivurCamera::ResetPosition() {
  horizontalPosition = verticalPosition = 0.0f;
  distance = InitialDistance;
  ApplyToCamera();
}

// Changes only the fields; the camera itself moves at the next ApplyToCamera.
void GameZivurCamera::SetPosition(Engine::Vector2 position) {
  horizontalPosition = position.x;
  verticalPosition = position.y;
  UpdatePositionByBounds();
}

void GameZivurCamera::UpdateCameraRatio() {
  Engine::Canvas* canvas = gameCanvas.Get();
  if (!canvas) {
    cameraRatio = 1.0f;
    return;
  }
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(&canvas->transform());
  if (!rect) return;
  const float w = rect->GetRect().Width(), h = rect->GetRect().Height();
  // A canvas no taller than the top strip would give a zero or negative divisor, so the previous
  // ratio stays.
  if (h <= topOffset || h <= 0.0f) return;
  // A 1200 x 800 canvas with a topOffset of 100 gives 1200 / 700, about 1.71, and a viewport
  // height of 0.875.
  cameraRatio = w / (h - topOffset);
  if (Engine::Camera* cam = camera.Get()) {
    Engine::Rect viewport = cam->ViewportRect();
    viewport.SetWidth(viewport.X() + viewport.Width());
    viewport.SetHeight((h - topOffset) / h);
    cam->SetViewportRect(viewport);
  }
}

void GameZivurCamera::CalibrateBounds() {
  UpdateCameraRatio();
  minDistance = minCameraDistance;
  const Engine::Vector2 size = maxPosition - minPosition;
  // The largest view that fits the rectangle. For an 800 x 400 board, a ratio of 1.5 is limited by
  // height, 400 / 2 = 200, while a ratio of 2.5 is limited by width, 400 / 2.5 = 160.
  if (cameraRatio < size.x / size.y) maxDistance = size.y * 0.5f;
  else maxDistance = size.x * 0.5f / cameraRatio;
  // On a small board the fitted maximum can fall below the wanted minimum; fitting the board wins.
  if (minDistance > maxDistance) minDistance = maxDistance;
}

void GameZivurCamera::UpdateByUserInput() {
  ReadMoveInput();
  ReadZoomInput();
  ReadKeyInput();
  ApplyToCamera();
}

void GameZivurCamera::ReadKeyInput() {
  using Engine::Input;
  using Engine::KeyCode;
  // Twice the distance is the visible height, so at distance 300 a held key moves 300 units a
  // second. Unscaled time keeps this independent of the game's time scale.
  const float step = 2.0f * distance * KeyPanScreens * Engine::Time::UnscaledDeltaTime();
  const float x = (Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
  const float y = (Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f);
  if (x != 0.0f || y != 0.0f) {
    horizontalPosition += x * step;
    verticalPosition += y * step;
    UpdatePositionByBounds();
  }
  ZoomBy(Input::GetKeyDown(KeyCode::Plus) ? 0.1f : Input::GetKeyDown(KeyCode::Minus) ? -0.1f : 0.0f);
}

void GameZivurCamera::ZoomBy(float a) {
  if (a == 0.0f) return;
  // Equal amounts in and out cancel, limits aside: 0.1 takes 330 to 300, and -0.1 takes 300 back
  // to 330.
  const float factor = a > 0.0f ? 1.0f / (a + 1.0f) : 1.0f - a;
  distance = std::max(std::min(distance * factor, maxDistance), minDistance);
}

void GameZivurCamera::ApplyToCamera() {
  Engine::Camera* cam = camera.Get();
  if (!cam) return;
  Engine::Transform& t = cam->transform();
  t.SetPosition({horizontalPosition, verticalPosition, t.Position().z});
  cam->SetOrthographicSize(distance);
}

void GameZivurCamera::ReadMoveInput() {
  const int touches = Engine::Input::TouchCount();
  const bool countChanged = touches != prevTouchCount;
  // Stored before the early return, so that lifting one of two fingers counts as a change on the
  // next read.
  prevTouchCount = touches;
  if (touches > 1) return;
  const Engine::Vector2 pointer = Engine::Input::MousePosition();
  // A new anchor is also taken when the touch count changes; otherwise the view would jump as the
  // pointer switches between fingers.
  if (countChanged || Engine::Input::GetMouseButtonDown(0)) {
    downPosition = pointer;
    downHorizontalPosition = horizontalPosition;
    downVerticalPosition = verticalPosition;
  }
  if (Engine::Input::GetMouseButton(0)) {
    const Engine::Vector2 delta = GetCurrentDelta(pointer - downPosition);
    // Measured from the anchor, not from the last frame, so clamping at an edge adds no drift. The
    // camera moves against the pointer, which makes the board follow it.
    horizontalPosition = downHorizontalPosition - delta.x;
    verticalPosition = downVerticalPosition + delta.y;
  }
  UpdatePositionByBounds();
}

void GameZivurCamera::ReadZoomInput() {
  float a = 0.0f;
  if (Engine::Input::TouchCount() == 2) {
    // Inches serve as the zoom amount: a change of +1 inch halves the distance.
    if (const auto* pinch = pinchGesture.Get()) a = PixelsToInches(pinch->DeltaPinchSize());
  } else {
    a = Engine::Input::GetAxis("Mouse ScrollWheel");
  }
  ZoomBy(a);
}

void GameZivurCamera::UpdatePositionByBounds() {
  // Distance comes first because the position limits use it. At distance 200 and ratio 1.5 the
  // half width is 300, so on a board from -400 to 400 x stays within -100 to 100.
  distance = std::max(std::min(distance, maxDistance), minDistance);
  const float halfWidth = distance * cameraRatio;
  horizontalPosition = std::min(std::max(horizontalPosition, minPosition.x + halfWidth), maxPosition.x - halfWidth);
  verticalPosition = std::min(std::max(verticalPosition, minPosition.y + distance), maxPosition.y - distance);
}

Engine::Vector2 GameZivurCamera::GetCurrentDelta(Engine::Vector2 currentDeltaPosition) {
  // The y sign is flipped here and the caller adds it, so both axes end up moving against the
  // pointer.
  return {PixelsToInches(currentDeltaPosition.x) * UnitsPerInch, PixelsToInches(currentDeltaPosition.y) * -UnitsPerInch};
}

float GameZivurCamera::PixelsToInches(float pixels) {
  float density = StageTools::Screens::ScreenUtils::Dpi();
  if (Engine::Application::Platform() == Engine::RuntimePlatform::WebGLPlayer) density = 96.0f;
  else if (Engine::Application::IsEditor()) density = Engine::Display::Dpi();
  // An unknown density yields no travel instead of a division by zero.
  return density > 0.0f ? pixels / density : 0.0f;
}

}  // namespace Game::Zivur
