#pragma once
// Blowing raises the wind for a wind turbine whose nacelle the player turns into the wind
// until it delivers its full 2 MW.
#include "games/sensor/SensorGame.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Game {

class MicInput;
class WindTurbine;

class VitrProgressPanel : public Engine::Component {
 public:
  // "<value> MW" and the power slider.
  void SetPower(float value, float progressValue);
  // "<value> m/s" and the wind slider.
  void SetWind(float value, float progressValue);
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Slider> windSlider, powerSlider;
  Engine::Ref<Engine::Text> windText, powerText;
};

class GameVitr : public SensorGame {
 public:
  static constexpr float Threshold = 0.2f;
  // Metres per second per second of blowing.
  static constexpr float WindRise = 5;

  void Init() override;
  void Release() override;
  void ProcessProgress() override;
  void GameFinished();
  // The first wind turbine of the scene and the level reader on this object, looked up once.
  Game::WindTurbine* WindTurbine();
  Game::MicInput* MicInput();
  float WindSpeed() const { return windSpeed; }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> endPanel;
  Engine::Ref<VitrProgressPanel> vitrProgressPanel;

 private:
  Engine::Ref<Game::WindTurbine> windTurbine;
  Engine::Ref<Game::MicInput> micInput;
  float windSpeed = 0;
};

}  // namespace Game
