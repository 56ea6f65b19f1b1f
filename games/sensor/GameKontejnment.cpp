/*
 * Runs two stages as a small state machine on gameType, which Update() uses to choose the stage to
 * process. The start button enters Zemetreseni; reaching its goal sets None and offers the
 * continue button, which enters Vitr; reaching that goal sets None again and shows the OK button.
 * Both stages accumulate into the same maxForce. Strong shaking in the first stage also calls
 * Shake() on the camera, which otherwise orbits its target.
 */
#include "games/sensor/GameKontejnment.h"

#include <cmath>

#include "games/sensor/MicInput.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/VectorMath.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::KontejnmentProgressPanel, "KontejnmentProgressPanel")
PROUD_REGISTER_COMPONENT(Game::GameKontejnment, "GameKontejnment")
PROUD_REGISTER_COMPONENT(Game::KontejnmentCamera, "KontejnmentCamera")

void KontejnmentProgressPanel::DeclareFields(Engine::FieldList& f) {
  ProgressPanel::DeclareFields(f);
  f.Add("title", &KontejnmentProgressPanel::title);
  f.Add("text2", &KontejnmentProgressPanel::text2);
}

void KontejnmentProgressPanel::SetZemetreseni() {
  SetTextOf(title, "ZEMĚTŘESENÍ");
  SetText("Dosažená intenzita zemětřesení");
  SetTextOf(text2, "Třes zařízením...");
  SetProgressText("");
}

void KontejnmentProgressPanel::SetVitr() {
  SetTextOf(title, "VÍTR (ORKÁN)");
  SetText("Dosažená síla větru");
  SetTextOf(text2, "Foukej do mikrofonu...");
  SetProgressText("");
}

void GameKontejnment::DeclareFields(Engine::FieldList& f) {
  SensorGame::DeclareFields(f);
  f.Add("continueButton", &GameKontejnment::continueButton);
  f.Add("finishPanel1", &GameKontejnment::finishPanel1);
  f.Add("finishPanel2", &GameKontejnment::finishPanel2);
  f.Add("progressPanel", &GameKontejnment::progressPanel);
}

GameKontejnment::GameKontejnment() {
  OnMessage("ContinueButtonHandler", [this](const std::any&) { ContinueButtonHandler(); });
}

void GameKontejnment::Init() {
  SensorGame::Init();
  Show(continueButton, false);
  Show(finishPanel1, false);
  Show(finishPanel2, false);
}

void GameKontejnment::StartButtonHandler() {
  SensorGame::StartButtonHandler();
  Show(continueButton, false);
  Show(finishPanel1, false);
  Show(finishPanel2, false);
  if (progressPanel) {
    // Has to precede SetProgressText(), because it clears the progress text.
    progressPanel->SetZemetreseni();
    progressPanel->SetValue(0);
    progressPanel->SetProgressText("0 MSK");
  }
  gameType = GameType::Zemetreseni;
}

void GameKontejnment::ContinueButtonHandler() {
  Show(finishPanel1, false);
  Show(continueButton, false);
  // The first stage hid this object when it ended.
  Show(progressPanelObject, true);
  if (progressPanel) {
    progressPanel->SetVitr();
    progressPanel->SetValue(0);
    progressPanel->SetProgressText("0 km/h");
  }
  gameType = GameType::Vitr;
  // The first stage leaves its final value here; without the reset the wind stage would start from
  // that progress.
  maxForce = 0;
}

void GameKontejnment::Update() {
  if (gameType == GameType::Zemetreseni) ProcessZemetreseni();
  else if (gameType == GameType::Vitr) ProcessVitr();
}

void GameKontejnment::ProcessZemetreseni() {
  const float shaking = Engine::Magnitude(Engine::Input::Acceleration());
  // Each update above the threshold restarts the tremble at full strength, so it lasts as long as
  // the strong shaking and then fades.
  if (shaking > EarthquakeThreshold)
    if (auto* camera = Engine::FindObjectOfType<KontejnmentCamera>()) camera->Shake();
  if (Accumulate(maxForce, shaking, EarthquakeThreshold)) {
    gameType = GameType::None;
    Show(progressPanelObject, false);
    Show(continueButton, true);
    Show(finishPanel1, true);
  }
  if (!progressPanel) return;
  progressPanel->SetValue(maxForce);
  // Cuts to one decimal: a maxForce of 0.333 gives 23.31, then 23, then 2.3. A maxForce of 1
  // stands for 7.
  progressPanel->SetProgressText(WithUnit(std::floor(maxForce * 7 * 10) / 10, "° MSK"));
}

void GameKontejnment::ProcessVitr() {
  if (Accumulate(maxForce, MicInput::MicLoudness(), WindThreshold)) {
    gameType = GameType::None;
    Show(progressPanelObject, false);
    Show(okButton, true);
    Show(finishPanel2, true);
  }
  if (!progressPanel) return;
  progressPanel->SetValue(maxForce);
  // A maxForce of 0.5 shows 108 and 1 shows 216.
  progressPanel->SetProgressText(WithUnit(std::floor(maxForce * 216), " km/h"));
}

void KontejnmentCamera::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("target", &KontejnmentCamera::target);
}

void KontejnmentCamera::Start() { shaking = false; }

void KontejnmentCamera::LateUpdate() {
  if (target) {
    Engine::Transform& t = transform();
    const Engine::Vector3 centre = target->transform().Position();
    // Measured before the camera is moved onto the centre, where the distance would be 0.
    const float d = Engine::Distance(t.Position(), centre);
    t.SetPosition(centre);
    t.SetEulerAngles(t.EulerAngles() + Engine::Vector3(0, -5, 0) * Engine::Time::DeltaTime());
    // Steps back along the view direction after the turn, which keeps the target in the middle of
    // the picture. At 5 degrees per second a full circle takes 72 seconds.
    t.SetPosition(centre - t.Forward() * d);
    // Taken after the orbit step, so the tremble below is an offset from this frame's place on the
    // orbit.
    originalPos = t.Position();
  }
  if (shakeIntensity > 0) {
    transform().SetPosition(originalPos + Engine::Random::InsideUnitSphere() * shakeIntensity);
    // The decay is per late update: from 5 in steps of 0.05 the tremble lasts about 100 of them.
    shakeIntensity -= shakeDecay;
  } else if (shaking) {
    // Reached one update after the last trembling one, so Shaking() covers the whole tremble.
    shaking = false;
  }
  // A manual trigger for the editor; the tremble starts with the next late update.
  if (Engine::Application::IsEditor() && Engine::Input::GetKeyDown(Engine::KeyCode::S)) Shake();
}

void KontejnmentCamera::Shake() {
  originalPos = transform().Position();
  originalRot = transform().Rotation();
  shaking = true;
  shakeDecay = 0.05f;
  shakeIntensity = 5;
}

}  // namespace Game
