/*
 * Records from at most one capture device at a time into a clip that the caller shares. Start()
 * opens the device through the installed backend and hands out the clip; from then on Pump() moves
 * the backend's new samples into it until End() or SetBackend() closes the device. Backend and
 * recording are process-wide statics, so a backend has to be installed before Start() can return a
 * clip.
 */
#include "platform/services/Microphone.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

// Moves captured samples into the recording once a frame in the world that started it.
struct MicrophonePump {
  explicit MicrophonePump(World& world) { world.AddSystem(FramePhase::Services, &Microphone::Pump); }
};

}  // namespace

// A length of 0 or less still gives one silent sample, because GetData() divides by the size and
// Write() needs a slot.
AudioClip::AudioClip(int lengthSamples, int clipFrequency, bool looping)
    : data(static_cast<std::size_t>(std::max(1, lengthSamples)), 0.0f), frequency(clipFrequency), loop(looping) {}

bool AudioClip::GetData(std::vector<float>& out, int offset) const {
  if (offset < 0 || offset >= Samples()) return false;
  // With 4 samples, offset 3 and room for 3, this reads indices 3, 0 and 1. An output longer than
  // the clip repeats it.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = data[(static_cast<std::size_t>(offset) + i) % data.size()];
  return true;
}

int AudioClip::Write(const float* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // A clip that does not loop drops whatever arrives after its last slot was filled.
    if (full && !loop) break;
    data[static_cast<std::size_t>(position)] = samples[i];
    if (++position >= Samples()) {
      // Six samples written to an empty looping clip of 4 leave position at 2, with the first two
      // overwritten. Without looping, position rests at 3, the last valid index, and full tells
      // that apart from one free slot.
      position = loop ? 0 : Samples() - 1;
      full = true;
    }
  }
  return position;
}

std::unique_ptr<MicrophoneBackend>& Microphone::Backend() {
  static std::unique_ptr<MicrophoneBackend> backend;
  return backend;
}

std::unique_ptr<Microphone::Recording>& Microphone::Current() {
  static std::unique_ptr<Recording> recording;
  return recording;
}

void Microphone::SetBackend(std::unique_ptr<MicrophoneBackend> backend) {
  // The old backend is closed while it still exists. The recording goes with it, but a caller's
  // clip stays readable.
  if (Current() && Backend()) Backend()->Close();
  Current().reset();
  Backend() = std::move(backend);
}

std::vector<std::string> Microphone::Devices() { return Backend() ? Backend()->Devices() : std::vector<std::string>{}; }

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSeconds, int frequency) {
  if (!Backend()) return nullptr;
  const auto devices = Backend()->Devices();
  if (devices.empty()) return nullptr;
  const std::string name = device.empty() ? devices.front() : device;
  // The running recording ends before the new device is opened, so a failed Open() leaves no
  // recording at all.
  if (Current()) End(Current()->device);
  if (!Backend()->Open(name, frequency)) {
    Log::Warning("Microphone couldn't be opened: " + name);
    return nullptr;
  }
  if (World* world = World::CurrentOrNull()) world->Subsystem<MicrophonePump>();
  auto recording = std::make_unique<Recording>();
  recording->device = name;
  recording->clip = std::make_shared<AudioClip>(lengthSeconds * frequency, frequency, loop);
  Current() = std::move(recording);
  return Current()->clip;
}

void Microphone::End(const std::string& device) {
  // An empty name matches whatever is being recorded; another device's name changes nothing.
  if (!Current() || (!device.empty() && Current()->device != device)) return;
  if (Backend()) Backend()->Close();
  Current().reset();
}

bool Microphone::IsRecording(const std::string& device) {
  return Current() && (device.empty() || Current()->device == device);
}

int Microphone::GetPosition(const std::string& device) {
  return IsRecording(device) ? Current()->clip->Position() : 0;
}

void Microphone::SetScriptedLevel(float level) {
  if (Backend()) Backend()->SetScriptedLevel(level);
}

void Microphone::Pump() {
  if (!Current() || !Backend()) return;
  static std::vector<float> samples;  // kept, so that a frame's capture allocates nothing
  samples.clear();
  Backend()->Capture(samples);
  if (!samples.empty()) Current()->clip->Write(samples.data(), samples.size());
}

}  // namespace Engine
