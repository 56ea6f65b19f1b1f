/*
 * Plays one clip by name: each Update finds it again, so one added later starts once its name
 * matches, then moves the time on and samples.
 */
#include "platform/render/ModelAnimation.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::ModelAnimation, "ModelAnimation")

void ModelAnimation::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("clips", &ModelAnimation::clips);
  f.Add("play", &ModelAnimation::play);
  f.Add("loop", &ModelAnimation::loop);
  f.Add("speed", &ModelAnimation::speed);
}

std::shared_ptr<AnimationClip> ModelAnimation::Clip(const std::string& name) const {
  for (const auto& clip : clips)
    if (clip && clip->name == name) return clip;
  return nullptr;
}

void ModelAnimation::Play(const std::string& name) {
  play = name;
  time = 0.0f;
}

void ModelAnimation::Update() {
  const auto clip = Clip(play);
  if (!clip) return;
  time += Time::DeltaTime() * speed;
  if (loop && clip->length > 0.0f) {
    // fmod keeps the sign of the time, so a negative speed needs the added length: with length 2,
    // -0.5 becomes 1.5.
    time = std::fmod(time, clip->length);
    if (time < 0.0f) time += clip->length;
  }
  clip->Sample(transform(), time);
}

}  // namespace Engine
