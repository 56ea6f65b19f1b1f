/*
 * Turns the strength of shaking into progress and a spinning magnet.
 * GameGenerator::ProcessProgress() feeds the acceleration into maxForce, shows it as a percentage
 * and derives the magnet's speed from it. GeneratorPanel::Update() turns the magnet independently
 * of that and fades the coils by their angular distance from it.
 */
#include "games/sensor/GameGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/VectorMath.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::GeneratorProgressPanel, "GeneratorProgressPanel")
PROUD_REGISTER_COMPONENT(Game::GeneratorPanel, "GeneratorPanel")
PROUD_REGISTER_COMPONENT(Game::GameGenerator, "GameGenerator")

void GeneratorProgressPanel::DeclareFields(Engine::FieldList& f) { ProgressPanel::DeclareFields(f); }

void GeneratorPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("magnet", &GeneratorPanel::magnet);
  f.Add("blue", &GeneratorPanel::blue);
  f.Add("green", &GeneratorPanel::green);
  f.Add("red", &GeneratorPanel::red);
}

float GeneratorPanel::ComputeIntensity(float centerDegree, float rotation) {
  // The circle wraps at 360, so for the coils near the seam the angle is moved to the coil's side:
  // 350 against centre 60 becomes -10, a distance of 70 and not 290. The centre at 180 needs no
  // such step, as no angle from 0 to 360 is further than 180 from it.
  if (rotation > 180 && centerDegree == 60) rotation -= 360;
  if (rotation < 180 && centerDegree == 300) rotation += 360;
  const float d = std::fabs(rotation - centerDegree);
  // At a distance of 75 this gives 1 - 45/90 = 0.5; beyond 120 the formula turns negative, hence
  // the lower bound of 0.
  return d < 30 ? 1.0f : std::max(1.0f - (d - 30.0f) / 90.0f, 0.0f);
}

void GeneratorPanel::Update() {
  if (!magnet) return;
  magnet->transform().Rotate({0, 0, rotationSpeed * Engine::Time::DeltaTime()});
  // Read after the turn, so the coils match the magnet's angle in this frame.
  const float r = magnet->transform().LocalEulerAngles().z;
  const auto light = [r](const Engine::Ref<Engine::Image>& coil, float centre) {
    if (coil) coil->SetColor({1, 1, 1, ComputeIntensity(centre, r)});
  };
  light(blue, 60);
  light(green, 180);
  light(red, 300);
}

void GameGenerator::DeclareFields(Engine::FieldList& f) {
  SensorGame::DeclareFields(f);
  f.Add("progressPanel", &GameGenerator::progressPanel);
  f.Add("generatorPanel", &GameGenerator::generatorPanel);
}

void GameGenerator::Init() {
  SensorGame::Init();
  if (generatorPanel) generatorPanel->gameObject().SetActive(false);
}

void GameGenerator::StartButtonHandler() {
  SensorGame::StartButtonHandler();
  if (generatorPanel) generatorPanel->gameObject().SetActive(true);
  if (!progressPanel) return;
  progressPanel->SetText("Toč zařízením...");
  progressPanel->SetProgressText("0 %");
  progressPanel->SetValue(0);
}

void GameGenerator::ProcessProgress() {
  if (Accumulate(maxForce, Engine::Magnitude(Engine::Input::Acceleration()), Threshold)) {
    playing = false;
    if (progressPanel) progressPanel->SetText("Úkol splněn");
    Show(okButton, true);
  }
  // Runs on the finishing call too, and the speed is kept afterwards, so the magnet goes on
  // turning. A maxForce of 0.5 gives 360 degrees, one turn, per second.
  if (generatorPanel) generatorPanel->SetRotationSpeed(maxForce * 720);
  if (!progressPanel) return;
  progressPanel->SetValue(maxForce);
  // Rounding down keeps 100 % from showing early: 0.999 still reads as 99.
  progressPanel->SetProgressText(WithUnit(std::floor(maxForce * 100), " %"));
}

}  // namespace Game
