#pragma once
// A simple, deterministic particle emitter: while playing it emits emissionRate particles per
// second from its position (a disc of shapeRadius), flying along its forward within a cone
// of shapeAngle degrees at startSpeed; each lives startLifetime seconds with startSize and
// startColor, pulled down by gravity x gravityModifier. Time runs at the frame's scaled time
// x simulationSpeed. The same seed gives the same particles. The renderer backend draws each
// particle as a camera-facing square of its size with the material.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Types.h"
#include "platform/render/Material.h"

namespace Engine {

// Where particles live once emitted: in the emitter's space (they move with it) or the world.
enum class ParticleSystemSimulationSpace { Local, World };

struct Particle {
  Vector3 position{0.0f};  // in the simulation space
  Vector3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 0.0f;
  float size = 0.0f;
  Color color;
};

class ParticleSystem : public Component {
 public:
  // Starts emitting (a stopped system starts its duration and its random sequence anew).
  void Play();
  // Stops emitting; the particles in flight live out their lifetime.
  void Stop();
  // Removes every particle.
  void Clear() { particles.clear(); }
  bool IsPlaying() const { return playing; }
  // Playing, or particles still in flight.
  bool IsAlive() const { return playing || !particles.empty(); }

  float SimulationSpeed() const { return simulationSpeed; }
  void SetSimulationSpeed(float value) { simulationSpeed = value; }
  float EmissionRate() const { return emissionRate; }
  void SetEmissionRate(float perSecond) { emissionRate = perSecond; }
  float StartLifetime() const { return startLifetime; }
  void SetStartLifetime(float seconds) { startLifetime = seconds; }
  float StartSpeed() const { return startSpeed; }
  void SetStartSpeed(float value) { startSpeed = value; }
  float StartSize() const { return startSize; }
  void SetStartSize(float value) { startSize = value; }
  const Color& StartColor() const { return startColor; }
  void SetStartColor(const Color& value) { startColor = value; }
  ParticleSystemSimulationSpace SimulationSpace() const { return simulationSpace; }
  const std::shared_ptr<Material>& SharedMaterial() const { return material; }
  void SetSharedMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

  const std::vector<Particle>& Particles() const { return particles; }
  // A particle's position in world space.
  Vector3 WorldPosition(const Particle& particle) const;

  // Advances the simulation by seconds (Update does it with the frame time).
  void Simulate(float seconds);

  void Awake() override;
  void Update() override;
  static void DeclareFields(FieldList& fields);

 private:
  float Random01();
  void Emit();

  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.0f;
  float simulationSpeed = 1.0f;
  float emissionRate = 10.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::White();
  float gravityModifier = 0.0f;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  int maxParticles = 1000;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  int randomSeed = 1;
  std::shared_ptr<Material> material;

  bool playing = false;
  float playTime = 0.0f;       // since Play
  float emissionDebt = 0.0f;   // particles owed to the emission rate
  std::mt19937 random;
  std::vector<Particle> particles;
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(Engine::ParticleSystemSimulationSpace)
