/*
 * Each playing frame turns microphone loudness into wind, hands the wind to the turbine, reads
 * back its power and writes both to the progress panel. The turbine speeds up in its own update,
 * so the power read here trails the wind. The round ends once the rounded power reaches the
 * turbine's maximum.
 */
#include "games/sensor/GameVitr.h"

#include <algorithm>
#include <cmath>

#include "games/sensor/MicInput.h"
#include "games/sensor/WindTurbine.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::VitrProgressPanel, "VitrProgressPanel")
PROUD_REGISTER_COMPONENT(Game::GameVitr, "GameVitr")

namespace {
// Two decimals, halves to even.
float Hundredths(float value) { return std::nearbyint(value * 100.0f) / 100.0f; }
}  // namespace

void VitrProgressPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("windSlider", &VitrProgressPanel::windSlider);
  f.Add("windText", &VitrProgressPanel::windText);
  f.Add("powerSlider", &VitrProgressPanel::powerSlider);
  f.Add("powerText", &VitrProgressPanel::powerText);
}

void VitrProgressPanel::SetPower(float value, float progressValue) {
  if (powerText) powerText->SetText(SensorGame::WithUnit(value, " MW"));
  if (powerSlider) powerSlider->SetValue(progressValue);
}

void VitrProgressPanel::SetWind(float value, float progressValue) {
  if (windText) windText->SetText(SensorGame::WithUnit(value, " m/s"));
  if (windSlider) windSlider->SetValue(progressValue);
}

void GameVitr::DeclareFields(Engine::FieldList& f) {
  SensorGame::DeclareFields(f);
  f.Add("endPanel", &GameVitr::endPanel);
  f.Add("vitrProgressPanel", &GameVitr::vitrProgressPanel);
}

Game::WindTurbine* GameVitr::WindTurbine() {
  // Searches again on each call until a turbine is found, so one that appears later is still
  // picked up.
  if (!windTurbine) windTurbine = Engine::FindObjectOfType<Game::WindTurbine>();
  return windTurbine.Get();
}

Game::MicInput* GameVitr::MicInput() {
  if (!micInput) micInput = gameObject().GetComponent<Game::MicInput>();
  return micInput.Get();
}

void GameVitr::Init() {
  SensorGame::Init();
  Show(endPanel, false);
  playing = false;
  if (vitrProgressPanel) {
    vitrProgressPanel->SetPower(0, 0);
    vitrProgressPanel->SetWind(0, 0);
  }
}

void GameVitr::Release() { playing = false; }

void GameVitr::ProcessProgress() {
  Game::WindTurbine* turbine = WindTurbine();
  if (!turbine) return;
  // The level is a squared sample, so a threshold of 0.2 means an amplitude of about 0.45.
  if (MicInput() && Game::MicInput::MicLoudness() > Threshold)
    windSpeed = std::min(windSpeed + Engine::Time::DeltaTime() * WindRise, Game::WindTurbine::MaxWindSpeed);
  // The rounded value is stored back, so wind moves in whole hundredths: a first step of 0.083
  // leaves 0.08.
  windSpeed = Hundredths(windSpeed);
  turbine->SetWindSpeed(windSpeed);
  const float power = Hundredths(turbine->CurrentPower());
  if (vitrProgressPanel) {
    // The factor is 1/16, the reciprocal of the top wind speed: 8 m/s puts the slider at 0.5.
    vitrProgressPanel->SetWind(windSpeed, std::clamp(windSpeed * 0.0625f, 0.0f, 1.0f));
    vitrProgressPanel->SetPower(power, std::clamp(power * 0.5f, 0.0f, 1.0f));
  }
  // The rotor only approaches its full speed, so the comparison needs the rounded power: 1.996
  // counts as 2.
  if (power >= Game::WindTurbine::MaxPower) GameFinished();
}

void GameVitr::GameFinished() {
  if (Game::WindTurbine* turbine = WindTurbine()) turbine->LockMovement();
  playing = false;
  Show(endPanel, true);
  Show(okButton, true);
  Show(progressPanelObject, false);
}

}  // namespace Game
