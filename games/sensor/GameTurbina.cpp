/*
 * Turns microphone loudness into the progress and animation of a turbine.
 * GameTurbina::ProcessProgress() accumulates the loudness into maxForce and shows it as a speed.
 * TurbinaAnimationDriver polls that same value in its own Update() and passes it, scaled, to the
 * TurbinaGameAnimation on its object, so the game needs no knowledge of the animation.
 */
#include "games/sensor/GameTurbina.h"

#include <cmath>

#include "games/sensor/MicInput.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::TurbinaProgressPanel, "TurbinaProgressPanel")
PROUD_REGISTER_COMPONENT(Game::GameTurbina, "GameTurbina")
PROUD_REGISTER_COMPONENT(Game::TurbinaGameAnimation, "TurbinaGameAnimation")
PROUD_REGISTER_COMPONENT(Game::TurbinaAnimationDriver, "TurbinaAnimationDriver")

void TurbinaProgressPanel::DeclareFields(Engine::FieldList& f) {
  ProgressPanel::DeclareFields(f);
  f.Add("title", &TurbinaProgressPanel::title);
}

void GameTurbina::DeclareFields(Engine::FieldList& f) {
  SensorGame::DeclareFields(f);
  f.Add("progressPanel", &GameTurbina::progressPanel);
}

void GameTurbina::StartButtonHandler() {
  SensorGame::StartButtonHandler();
  if (!progressPanel) return;
  progressPanel->SetTitle("");
  progressPanel->SetText("Foukej do mikrofonu...");
  progressPanel->SetProgressText("0 ot./min.");
  progressPanel->SetValue(0);
}

void GameTurbina::ProcessProgress() {
  if (Accumulate(maxForce, MicInput::MicLoudness(), Threshold)) {
    // The method carries on after this, so the panel also shows the final value.
    playing = false;
    if (progressPanel) {
      progressPanel->SetTitle("Turbína se otáčí rychlostí 3 000 ot./min. a je přifázována k síti – úkol je splněn.");
      progressPanel->SetText("");
    }
    Show(okButton, true);
  }
  if (!progressPanel) return;
  progressPanel->SetValue(maxForce);
  // A maxForce of 0.5 shows 1500; 1 shows 3000, the speed named in the closing message.
  progressPanel->SetProgressText(WithUnit(std::floor(maxForce * 3000), " ot./min."));
}

void TurbinaGameAnimation::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("para", &TurbinaGameAnimation::para);
  f.Add("animator", &TurbinaGameAnimation::animator);
}

// Holds the animator still until a driver sets a speed.
void TurbinaGameAnimation::Start() { SetAnimationSpeed(0); }

void TurbinaGameAnimation::SetAnimationSpeed(float speed) {
  if (animator) animator->SetSpeed(speed);
  // The steam is switched on here and stays on if the speed drops again. With the default factor
  // of 5 it appears once maxForce exceeds 0.16.
  if (speed > 0.8f && para && !para->ActiveSelf()) para->SetActive(true);
}

void TurbinaAnimationDriver::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("speedPerProgress", &TurbinaAnimationDriver::speedPerProgress);
}

void TurbinaAnimationDriver::Update() {
  // Searched again on each update until a game exists, so the driver may start before it.
  if (!game) game = Engine::FindObjectOfType<GameTurbina>();
  auto* animation = gameObject().GetComponent<TurbinaGameAnimation>();
  // With either one missing, the animation keeps its last speed.
  if (animation && game) animation->SetAnimationSpeed(game->MaxForce() * speedPerProgress);
}

}  // namespace Game
