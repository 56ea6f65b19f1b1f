/*
 * Keeps a looping recording running while the component is enabled and focused, and publishes the
 * peak squared sample of a short window each frame. The result sits in one slot per world, so
 * readers need no instance.
 */
#include "games/sensor/MicInput.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/services/Microphone.h"
#include "stagetools/core/PerWorld.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MicInput, "MicInput")

namespace {
// One second at 44.1 kHz, looping: far more than the window needs.
constexpr int RecordingSeconds = 1;
constexpr int RecordingFrequency = 44100;
}  // namespace

void MicInput::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

float& MicInput::MicLoudness() {
  static StageTools::Core::PerWorldValue<float> loudness(0.0f);
  return loudness.Get();
}

void MicInput::InitMic() {
  // The chosen device is kept, so a restart uses the same one. With no device the clip stays null
  // and the level is 0.
  if (_device.empty()) {
    const auto devices = Engine::Microphone::Devices();
    if (devices.empty()) return;
    _device = devices.front();
  }
  clip = Engine::Microphone::Start(_device, true, RecordingSeconds, RecordingFrequency);
}

void MicInput::StopMicrophone() {
  if (!clip) return;
  Engine::Microphone::End(_device);
  clip.reset();
}

float MicInput::LevelMax() {
  if (!clip) return 0;
  // With a window of 128, position 129 reads from sample 0; position 100 gives -29 and is reported
  // as silence.
  const int position = Engine::Microphone::GetPosition(_device) - (_sampleWindow + 1);
  if (position < 0) return 0;
  window.resize(static_cast<std::size_t>(_sampleWindow));
  if (!clip->GetData(window, position)) return 0;
  float level = 0;
  for (float sample : window) level = std::max(level, sample * sample);
  return level;
}

void MicInput::OnEnable() {
  InitMic();
  _isInitialized = true;
}

void MicInput::OnDisable() { StopMicrophone(); }
void MicInput::OnDestroy() { StopMicrophone(); }

void MicInput::Update() { MicLoudness() = LevelMax(); }

void MicInput::OnApplicationFocus(bool focused) {
  if (!focused) {
    StopMicrophone();
    // Clearing the flag lets the next focus gain restart recording; while it is set, a focus event
    // cannot start a second one.
    _isInitialized = false;
  } else if (!_isInitialized) {
    InitMic();
    _isInitialized = true;
  }
}

}  // namespace Game
