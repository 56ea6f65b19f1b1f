/*
 * Simulates particles on the CPU in steps. Update passes the scaled frame time to Simulate, which
 * first moves and ages the particles in flight, then drops the expired ones and last emits new
 * ones while playing. Play resets the clock, the emission debt and the generator, but leaves
 * particles in flight alone. Positions and velocities stay in the simulation space, and
 * WorldPosition converts them for drawing.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/MathUtils.h"
#include "platform/render/EnumNames.h"

PROUD_DEFINE_ENUM_CODEC(Engine::ParticleSystemSimulationSpace, {"Local", Engine::ParticleSystemSimulationSpace::Local},
                        {"World", Engine::ParticleSystemSimulationSpace::World})

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::ParticleSystem, "ParticleSystem")

void ParticleSystem::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("playOnAwake", &ParticleSystem::playOnAwake);
  f.Add("looping", &ParticleSystem::looping);
  f.Add("duration", &ParticleSystem::duration);
  f.Add("simulationSpeed", &ParticleSystem::simulationSpeed);
  f.Add("emissionRate", &ParticleSystem::emissionRate);
  f.Add("startLifetime", &ParticleSystem::startLifetime);
  f.Add("startSpeed", &ParticleSystem::startSpeed);
  f.Add("startSize", &ParticleSystem::startSize);
  f.Add("startColor", &ParticleSystem::startColor);
  f.Add("gravityModifier", &ParticleSystem::gravityModifier);
  f.Add("shapeAngle", &ParticleSystem::shapeAngle);
  f.Add("shapeRadius", &ParticleSystem::shapeRadius);
  f.Add("maxParticles", &ParticleSystem::maxParticles);
  f.Add("simulationSpace", &ParticleSystem::simulationSpace);
  f.Add("randomSeed", &ParticleSystem::randomSeed);
  f.Add("material", &ParticleSystem::material);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (playing) return;
  playing = true;
  playTime = 0.0f;
  emissionDebt = 0.0f;
  random.seed(static_cast<std::uint32_t>(randomSeed));
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Update() { Simulate(Time::DeltaTime() * simulationSpeed); }

// The result stays below 1: the largest is 16777215 / 16777216.
float ParticleSystem::Random01() {
  // 24 random bits: the same numbers with every standard library.
  return static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit() {
  // Each particle takes four random numbers in this order; adding or moving a draw changes what a
  // given seed produces.
  const float around = 2.0f * Pi * Random01();
  // Picking the cosine evenly, not the angle, spreads directions evenly over the cone: at 60
  // degrees a draw of 0.5 gives 0.75, halfway between 1 and 0.5.
  const float cosTilt = 1.0f - Random01() * (1.0f - std::cos(shapeAngle * Deg2Rad));
  const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
  // The square root spreads the spots evenly over the disc: half the radius holds a quarter of the
  // area, so a draw of 0.25 lands there.
  const float distance = shapeRadius * std::sqrt(Random01());
  const float spot = 2.0f * Pi * Random01();
  Particle p;
  p.position = Vector3(distance * std::cos(spot), distance * std::sin(spot), 0.0f);
  p.velocity = Vector3(sinTilt * std::cos(around), sinTilt * std::sin(around), cosTilt) * startSpeed;
  if (simulationSpace == ParticleSystemSimulationSpace::World) {
    p.position = transform().TransformPoint(p.position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  p.lifetime = startLifetime;
  p.size = startSize;
  p.color = startColor;
  particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  Vector3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
  // Gravity points down in the world, so for local particles it is turned into the emitter's
  // space.
  if (simulationSpace == ParticleSystemSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : particles) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // Expired particles go before emission, which frees their places under maxParticles in the same
  // step.
  particles.erase(std::remove_if(particles.begin(), particles.end(),
                                 [](const Particle& p) { return p.age >= p.lifetime; }),
                  particles.end());
  if (!playing) return;
  float emitting = seconds;
  // A system that does not loop emits only for what is left of its duration: at 4.9 of 5 seconds,
  // a step of 0.25 emits for 0.1.
  if (!looping) emitting = std::max(0.0f, std::min(seconds, duration - playTime));
  playTime += seconds;
  emissionDebt += emissionRate * emitting;
  // The fraction carries over: rate 10 over 0.25 seconds owes 2.5, so two are emitted and 0.5
  // stays. At the limit the debt is still paid off, which prevents a burst once places free up.
  for (; emissionDebt >= 1.0f; emissionDebt -= 1.0f)
    if (static_cast<int>(particles.size()) < maxParticles) Emit();
  if (!looping && playTime >= duration) playing = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return simulationSpace == ParticleSystemSimulationSpace::World ? particle.position
                                                                 : transform().TransformPoint(particle.position);
}

}  // namespace Engine
