#pragma once
// A two-stage test of a reactor containment: an earthquake (shaking the device, the scene's
// camera trembling) and then a hurricane (blowing into the microphone).
#include "games/sensor/ProgressPanel.h"
#include "games/sensor/SensorGame.h"

namespace Game {

class KontejnmentProgressPanel : public ProgressPanel {
 public:
  void SetZemetreseni();
  void SetVitr();
  static void DeclareFields(Engine::FieldList& fields);

  // `text` of the base is the panel's first text line.
  Engine::Ref<Engine::Text> title, text2;
};

class GameKontejnment : public SensorGame {
 public:
  enum class GameType { None = 0, Zemetreseni = 1, Vitr = 2 };
  // Units of gravity, and the squared microphone level.
  static constexpr float EarthquakeThreshold = 3;
  static constexpr float WindThreshold = 0.2f;

  GameKontejnment();
  void Init() override;
  void Release() override {}
  void StartButtonHandler() override;
  void ContinueButtonHandler();
  void ProcessZemetreseni();
  void ProcessVitr();
  GameType CurrentGameType() const { return gameType; }
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> continueButton, finishPanel1, finishPanel2;
  Engine::Ref<KontejnmentProgressPanel> progressPanel;

 private:
  GameType gameType = GameType::None;
};

// The containment task's camera: circles its target slowly and trembles after each Shake().
class KontejnmentCamera : public Engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;
  void Shake();
  bool Shaking() const { return shaking; }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> target;

 private:
  bool shaking = false;
  float shakeDecay = 0;
  float shakeIntensity = 0;
  Engine::Vector3 originalPos{0, 0, 0};
  Engine::Quaternion originalRot{};
};

}  // namespace Game
