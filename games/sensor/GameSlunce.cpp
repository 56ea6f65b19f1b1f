/*
 * Converts pointer drags into two angles of a solar panel and ends the game when their combined
 * power reaches the maximum. SolarPanel::Update() reads the input and writes the angles to the two
 * objects; GameSlunce::ProcessProgress() polls CalculatePower(), displays the result and calls
 * GameFinished(), which locks the panel.
 */
#include "games/sensor/GameSlunce.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "scene/CameraMath.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::SlunceProgressPanel, "SlunceProgressPanel")
PROUD_REGISTER_COMPONENT(Game::SolarPanel, "SolarPanel")
PROUD_REGISTER_COMPONENT(Game::GameSlunce, "GameSlunce")

void SlunceProgressPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("powerSlider", &SlunceProgressPanel::powerSlider);
  f.Add("powerText", &SlunceProgressPanel::powerText);
}

void SlunceProgressPanel::SetPower(float value, float progressValue) {
  if (powerText) powerText->SetText(SensorGame::WithUnit(value, " W"));
  if (powerSlider) powerSlider->SetValue(progressValue);
}

void SolarPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("sloup", &SolarPanel::sloup);
  f.Add("vrsek", &SolarPanel::vrsek);
}

float SolarPanel::CalculatePower() const {
  constexpr float Radians = 3.14159265f / 180.0f;
  const float yaw = sloup ? sloup->transform().LocalEulerAngles().y : 0.0f;
  // Each factor is a sine that peaks at 90 degrees, here at a yaw of 78 and below at a tilt of 50.
  // With yaw 0 and the initial tilt of 70 the power is 840 * sin 12 * sin 110, about 164.
  const float b = std::sin(std::clamp(yaw + 12.0f, 0.0f, 180.0f) * Radians);
  const float c = std::sin(std::clamp(vrsekRotation + 40.0f, 0.0f, 180.0f) * Radians);
  // Snapping values above 0.999 to full gives a tolerance of roughly 2.5 degrees either side of
  // each peak. Both factors have to snap to win: a single one at 0.999 gives 839.16, which rounds
  // to 839.
  return (b > 0.999f ? MaxPower : MaxPower * b) * (c > 0.999f ? 1.0f : c);
}

void SolarPanel::ProcessInput() {
  const Engine::Vector2 pointer = Engine::Input::MousePosition();
  if (Engine::Input::GetMouseButtonDown(0)) {
    mouseDown = true;
    mouseLastPosition = {pointer.x, pointer.y, 0};
    // Decided once per press, so a drag keeps turning the same object even when it crosses the
    // boundary. On a display 1000 high the upper zone starts above 550.
    topTouch = pointer.y > 0.55f * static_cast<float>(Engine::Display::Height());
  }
  if (Engine::Input::GetMouseButtonUp(0)) {
    mouseDown = false;
    // The frame of the release moves nothing.
    return;
  }
  if (!mouseDown || movementLocked) return;
  const Engine::Vector3 now{pointer.x, pointer.y, 0};
  const Engine::Vector3 delta = (now - mouseLastPosition) / CameraMath::InputDensity();
  mouseLastPosition = now;
  // One density unit of movement is 45 degrees. The yaw may grow without limit, while the tilt
  // stays within 0 to 70: a delta.y of -1 at tilt 70 would give 115 and is held at 70.
  if (topTouch) sloupRotation += delta.x * -45.0f;
  else vrsekRotation = std::clamp(vrsekRotation + delta.y * -45.0f, 0.0f, 70.0f);
}

void SolarPanel::Update() {
  ProcessInput();
  if (sloup) {
    const Engine::Vector3 a = sloup->transform().LocalEulerAngles();
    sloup->transform().SetLocalEulerAngles({a.x, sloupRotation, a.z});
  }
  if (vrsek) {
    const Engine::Vector3 a = vrsek->transform().LocalEulerAngles();
    vrsek->transform().SetLocalEulerAngles({a.x, a.y, -vrsekRotation});
  }
}

void GameSlunce::DeclareFields(Engine::FieldList& f) {
  SensorGame::DeclareFields(f);
  f.Add("endPanel", &GameSlunce::endPanel);
  f.Add("arrowsPanel", &GameSlunce::arrowsPanel);
  f.Add("slunceProgressPanel", &GameSlunce::slunceProgressPanel);
}

// The type is written as Game::SolarPanel because this method's name hides the class inside
// GameSlunce. The search is repeated on each call until a panel is found.
Game::SolarPanel* GameSlunce::SolarPanel() {
  if (!solarPanel) solarPanel = Engine::FindObjectOfType<Game::SolarPanel>();
  return solarPanel.Get();
}

void GameSlunce::Init() {
  SensorGame::Init();
  Show(endPanel, false);
  Show(arrowsPanel, false);
  if (slunceProgressPanel) slunceProgressPanel->SetPower(0, 0);
  playing = false;
}

void GameSlunce::StartButtonHandler() {
  SensorGame::StartButtonHandler();
  Show(arrowsPanel, true);
}

void GameSlunce::ProcessProgress() {
  Game::SolarPanel* panel = SolarPanel();
  if (!panel) return;
  const float p = std::nearbyint(panel->CalculatePower());
  if (slunceProgressPanel) slunceProgressPanel->SetPower(p, p / Game::SolarPanel::MaxPower);
  if (p >= Game::SolarPanel::MaxPower) GameFinished();
}

void GameSlunce::GameFinished() {
  // Locked first, so a drag still in progress cannot turn the panel away from full power.
  if (Game::SolarPanel* panel = SolarPanel()) panel->LockMovement();
  playing = false;
  Show(endPanel, true);
  Show(okButton, true);
  Show(arrowsPanel, false);
  Show(progressPanelObject, false);
}

}  // namespace Game
