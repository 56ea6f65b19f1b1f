#pragma once
// The wind turbine of the wind task: the wind speed drives the rotor through the cube of the
// wind above 4 m/s and the sine of the nacelle's angle; a horizontal drag turns the nacelle
// by 45 degrees per inch.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace Game {

// The wind effect: drives the particle system on its object.
class WindParticles : public Engine::Component {
 public:
  void Play();
  void Stop();
  bool IsPlaying() const;
  float SimulationSpeed() const;
  void SetSimulationSpeed(float value);
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::ParticleSystem* System() const { return gameObject().GetComponent<Engine::ParticleSystem>(); }
};

class WindTurbine : public Engine::Component {
 public:
  static constexpr float MaxWindSpeed = 16;
  static constexpr float MaxRotationSpeed = 360;
  static constexpr float MaxPower = 2;

  float HeadRotation() const { return headRotation; }
  // Clamped to [0, 180]; turns the nacelle about its vertical axis.
  void SetHeadRotation(float value);
  float WindSpeed() const { return windSpeed; }
  // Clamped to [0, 16]; the wind particles play while there is wind.
  void SetWindSpeed(float value);
  float RotationSpeed() const { return rotationSpeed; }
  void SetRotationSpeed(float value) { rotationSpeed = value; }
  // The sine of the nacelle's angle, 1 from about 78.5 to 101.5 degrees.
  float SinWave() const;
  float CurrentPower() const { return currentPower; }
  void LockMovement() { movementLocked = true; }
  void ProcessInput();
  float CalculateRotationSpeed() const;

  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> head, propeller;
  Engine::Ref<WindParticles> windParticles;

 private:
  float rotationSpeed = 0;
  float targetRotationSpeed = 0;
  float headRotation = 0;
  float windSpeed = 0;
  bool mouseDown = false;
  float mouseDownPosition = 0;
  float downRotation = 0;
  float currentPower = 0;
  bool movementLocked = false;
};

}  // namespace Game
