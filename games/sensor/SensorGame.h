#pragma once
// What the sensor tasks share: the screen flow (instructions and start button, then the
// progress while playing, then the success state and the confirm button that leaves the task)
// and the progress that grows by a random step in every frame the sensor exceeds its threshold.
#include <string>

#include "games/sensor/GameView.h"
#include "platform/engine/GameObject.h"

namespace Game {

class SensorGame : public GameView {
 public:
  SensorGame();
  // Start button and instructions shown; confirm button and progress panel hidden.
  void Init() override;
  virtual void StartButtonHandler();
  void OkButtonHandler();
  // One frame of play.
  virtual void ProcessProgress() {}

  bool Playing() const { return playing; }
  float MaxForce() const { return maxForce; }
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Adds a random step of 0.005 to 0.02 to `force` when `sensor` exceeds `threshold`; true
  // once it has reached 1 (then it is exactly 1).
  static bool Accumulate(float& force, float sensor, float threshold);
  // A number in the general format followed by `unit`.
  static std::string WithUnit(float value, const char* unit);

  Engine::Ref<Engine::GameObject> startButton, okButton, instructionsPanel, progressPanelObject;
  // Lines of the instructions panel shown only on desktop kinds (how to shake with the mouse)
  // and only without a microphone; either may be absent.
  Engine::Ref<Engine::GameObject> desktopHint, noMicrophoneHint;

 protected:
  static void Show(const Engine::Ref<Engine::GameObject>& object, bool visible);

  bool playing = false;
  float maxForce = 0;
};

}  // namespace Game
