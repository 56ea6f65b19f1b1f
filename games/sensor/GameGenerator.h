#pragma once
// Shaking the device turns a generator whose magnet lights up the coils it passes.
#include "games/sensor/ProgressPanel.h"
#include "games/sensor/SensorGame.h"
#include "platform/ui/Image.h"

namespace Game {

class GeneratorProgressPanel : public ProgressPanel {
 public:
  static void DeclareFields(Engine::FieldList& fields);
};

// The magnet turns at `rotationSpeed` degrees per second; each coil picture's alpha is the
// intensity for its angle: blue at 60, green at 180 and red at 300 degrees.
class GeneratorPanel : public Engine::Component {
 public:
  float RotationSpeed() const { return rotationSpeed; }
  void SetRotationSpeed(float value) { rotationSpeed = value; }
  // 1 within 30 degrees of the centre, falling to 0 at 120 degrees.
  static float ComputeIntensity(float centerDegree, float rotation);
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> magnet;
  Engine::Ref<Engine::Image> blue, green, red;

 private:
  float rotationSpeed = 0;
};

class GameGenerator : public SensorGame {
 public:
  // Units of gravity.
  static constexpr float Threshold = 2;
  void Init() override;
  void StartButtonHandler() override;
  void ProcessProgress() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<GeneratorProgressPanel> progressPanel;
  Engine::Ref<GeneratorPanel> generatorPanel;
};

}  // namespace Game
