/*
 * Each frame turns the propeller at the speed reached so far, takes the drag input, works out a
 * target speed from wind and head angle, and eases the actual speed towards it. Power is that
 * speed rescaled. The particle wrapper does nothing, or reports false or zero, when its object has
 * no particle system.
 */
#include "games/sensor/WindTurbine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "scene/CameraMath.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::WindParticles, "WindParticles")
PROUD_REGISTER_COMPONENT(Game::WindTurbine, "WindTurbine")

void WindParticles::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

void WindParticles::Play() {
  if (auto* s = System()) s->Play();
}
void WindParticles::Stop() {
  if (auto* s = System()) s->Stop();
}
bool WindParticles::IsPlaying() const {
  auto* s = System();
  return s && s->IsPlaying();
}
float WindParticles::SimulationSpeed() const {
  auto* s = System();
  return s ? s->SimulationSpeed() : 0.0f;
}
void WindParticles::SetSimulationSpeed(float value) {
  if (auto* s = System()) s->SetSimulationSpeed(value);
}

void WindTurbine::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("head", &WindTurbine::head);
  f.Add("propeller", &WindTurbine::propeller);
  f.Add("windParticles", &WindTurbine::windParticles);
}

void WindTurbine::SetHeadRotation(float value) {
  headRotation = std::clamp(value, 0.0f, 180.0f);
  if (!head) return;
  const Engine::Vector3 angles = head->transform().LocalEulerAngles();
  head->transform().SetLocalEulerAngles({angles.x, -headRotation, angles.z});
}

void WindTurbine::SetWindSpeed(float value) {
  windSpeed = std::clamp(value, 0.0f, MaxWindSpeed);
  if (!windParticles) return;
  if (windSpeed > 0) {
    if (!windParticles->IsPlaying()) windParticles->Play();
  } else if (windParticles->IsPlaying()) {
    windParticles->Stop();
  }
  // The factor is 5/16: full wind of 16 m/s plays the particles at 5 times speed, and below 3.2
  // m/s they stay at 1.
  windParticles->SetSimulationSpeed(std::max(windSpeed * 0.3125f, 1.0f));
}

float WindTurbine::SinWave() const {
  const float s = std::sin(headRotation * 3.14159265f / 180.0f);
  // The plateau gives full output near 90 degrees without an exact hit: at 80 degrees the sine is
  // 0.985 and counts as 1.
  return s >= 0.98f ? 1.0f : s;
}

float WindTurbine::CalculateRotationSpeed() const {
  const float over = std::max(windSpeed - 4.0f, 0.0f);
  // At 16 m/s, 12 cubed is 1728 and the product is 360 degrees per second; at 10 m/s it is 216 and
  // gives 45.
  return over * over * over * SinWave() * 0.20833333f;
}

void WindTurbine::ProcessInput() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    mouseDown = true;
    // The angle is measured from the press rather than added up per frame, so dragging two inches
    // right turns the head 90 degrees from where it was.
    downRotation = headRotation;
    mouseDownPosition = Engine::Input::MousePosition().x;
  }
  if (Engine::Input::GetMouseButtonUp(0)) {
    mouseDown = false;
    return;
  }
  if (!mouseDown || movementLocked) return;
  const float inches = CameraMath::PixelsToInches(Engine::Input::MousePosition().x - mouseDownPosition);
  SetHeadRotation(downRotation + inches * 45.0f);
}

void WindTurbine::Update() {
  const float dt = Engine::Time::DeltaTime();
  if (propeller) propeller->transform().Rotate({-rotationSpeed * dt, 0, 0});
  ProcessInput();
  targetRotationSpeed = CalculateRotationSpeed();
  const float rate = targetRotationSpeed > rotationSpeed ? 0.5f : 0.25f;
  // The clamp keeps a long frame from overshooting: a step of 5 seconds while speeding up would
  // give 2.5 and is cut to 1, landing on the target.
  rotationSpeed += (targetRotationSpeed - rotationSpeed) * std::clamp(dt * rate, 0.0f, 1.0f);
  // The factor is 1/180, so 360 degrees per second is 2 MW.
  currentPower = rotationSpeed * 0.0055555557f;
}

}  // namespace Game
