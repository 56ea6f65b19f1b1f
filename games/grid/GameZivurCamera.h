#pragma once
// The board camera: an orthographic view from above that pans with one finger or the mouse
// (100 world units per inch), zooms with a pinch or the wheel, stays inside the board's
// rectangle and leaves out the strip that the game's top bar covers.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine
namespace StageTools::TouchControls {
class PinchGesture;
}

namespace Game::Zivur {

class GameZivurCamera : public Engine::Component {
 public:
  static constexpr float KeyPanScreens = 0.5f;

  // The first such camera of the loaded scenes.
  static GameZivurCamera* Instance();

  float horizontalPosition = 0.0f, verticalPosition = 0.0f;
  float distance = 300.0f;  // orthographic size
  float minDistance = 0.0f, maxDistance = 0.0f;
  std::int32_t prevTouchCount = 0;
  Engine::Vector2 downPosition{0.0f};
  float downHorizontalPosition = 0.0f, downVerticalPosition = 0.0f;
  float minCameraDistance = 0.0f;
  Engine::Ref<Engine::Canvas> gameCanvas;
  float cameraRatio = 1.0f;
  Engine::Vector2 minPosition{0.0f}, maxPosition{0.0f};
  float topOffset = 0.0f;

  bool Active() const { return active; }
  void SetActive(bool value) { active = value; }

  void SetBounds(float minDistance, float maxDistance, Engine::Vector2 minPosition, Engine::Vector2 maxPosition);
  void SetTopOffset(float value) { topOffset = value; }
  // Nothing without a canvas.
  void SetCalibrationBounds(float minCameraDistance, Engine::Vector2 minPosition, Engine::Vector2 maxPosition,
                            Engine::Canvas* canvas);
  // Forgets the canvas; position and zoom unbounded.
  void ResetBounds();
  void ResetPosition();
  void SetPosition(Engine::Vector2 position);
  void CalibrateBounds();
  void UpdateCameraRatio();
  void UpdateByUserInput();
  void ReadMoveInput();
  void ReadZoomInput();
  // The keyboard: the arrow keys pan (KeyPanScreens of the view's height a second), + and -
  // zoom like a wheel notch.
  void ReadKeyInput();
  void UpdatePositionByBounds();
  // Pointer travel in pixels to camera travel in world units.
  static Engine::Vector2 GetCurrentDelta(Engine::Vector2 currentDeltaPosition);
  static float PixelsToInches(float pixels);

  void Awake() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  void ApplyToCamera();
  // Zooms in by a wheel-notch amount (negative: out), within the distance bounds.
  void ZoomBy(float amount);

  bool active = true;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<StageTools::TouchControls::PinchGesture> pinchGesture;
};

}  // namespace Game::Zivur
