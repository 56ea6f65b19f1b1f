#pragma once
// Blowing into the microphone spins a steam turbine up to 3000 rpm.
#include <string>

#include "games/sensor/ProgressPanel.h"
#include "games/sensor/SensorGame.h"
#include "platform/render/Animator.h"

namespace Game {

class TurbinaProgressPanel : public ProgressPanel {
 public:
  std::string Title() const { return TextOf(title); }
  void SetTitle(const std::string& value) { SetTextOf(title, value); }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> title;
};

class GameTurbina : public SensorGame {
 public:
  static constexpr float Threshold = 0.2f;
  void StartButtonHandler() override;
  void ProcessProgress() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<TurbinaProgressPanel> progressPanel;
};

// The turbine's animation speed and its steam, which appears once the speed exceeds 0.8.
class TurbinaGameAnimation : public Engine::Component {
 public:
  void Start() override;
  void SetAnimationSpeed(float speed);
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> para;
  Engine::Ref<Engine::Animator> animator;
};

// Authored driver of the turbine's animation: follows the progress of the first turbine task,
// the animation speed being `speedPerProgress` × its progress.
class TurbinaAnimationDriver : public Engine::Component {
 public:
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  float speedPerProgress = 5;

 private:
  Engine::Ref<GameTurbina> game;
};

}  // namespace Game
