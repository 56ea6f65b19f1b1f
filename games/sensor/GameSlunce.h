#pragma once
// Aiming a solar panel at the sun: a drag begun in the upper part of the screen turns the
// mast, one begun lower tilts the top, until the panel delivers its full 840 W.
#include "games/sensor/SensorGame.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Game {

class SlunceProgressPanel : public Engine::Component {
 public:
  // "<value> W" and the slider.
  void SetPower(float value, float progressValue);
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Slider> powerSlider;
  Engine::Ref<Engine::Text> powerText;
};

class SolarPanel : public Engine::Component {
 public:
  static constexpr float MaxPower = 840;
  void LockMovement() { movementLocked = true; }
  // Watts from the mast's yaw and the top's tilt.
  float CalculatePower() const;
  void ProcessInput();
  float SloupRotation() const { return sloupRotation; }
  float VrsekRotation() const { return vrsekRotation; }
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> sloup, vrsek;

 private:
  float sloupRotation = 0;
  float vrsekRotation = 70;
  bool mouseDown = false;
  Engine::Vector3 mouseLastPosition{0, 0, 0};
  bool movementLocked = false;
  bool topTouch = false;
};

class GameSlunce : public SensorGame {
 public:
  void Init() override;
  void Release() override { playing = false; }
  void StartButtonHandler() override;
  void ProcessProgress() override;
  void GameFinished();
  // The first solar panel of the scene, looked up once.
  Game::SolarPanel* SolarPanel();
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> endPanel, arrowsPanel;
  Engine::Ref<SlunceProgressPanel> slunceProgressPanel;

 private:
  Engine::Ref<Game::SolarPanel> solarPanel;
};

}  // namespace Game
