/*
 * Records mono float samples from an SDL capture device. SDL calls OnAudio on its own thread to
 * fill pending, and Capture empties it into the caller's list. Open closes an earlier device
 * first, so one object has at most one open.
 */
#include "platform/backends/sdl/SdlMicrophone.h"

#include "platform/engine/Log.h"

namespace Engine {

SdlMicrophone::SdlMicrophone() {
  initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!initialised) Log::Warning(std::string("No audio capture: ") + SDL_GetError());
}

SdlMicrophone::~SdlMicrophone() {
  Close();
  if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlMicrophone::Devices() {
  std::vector<std::string> names;
  if (!initialised) return names;
  // A negative count, when SDL cannot list devices, gives an empty list.
  const int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 1);
    names.emplace_back(name ? name : "Microphone " + std::to_string(i + 1));
  }
  return names;
}

bool SdlMicrophone::Open(const std::string& device, int frequency) {
  Close();
  if (!initialised) return false;
  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SdlMicrophone::OnAudio;
  want.userdata = this;
  // The open calls below allow no changes, so SDL converts to the wanted format.
  SDL_AudioSpec have{};
  // A listed name opens that device; SDL's generated names may not be openable, so fall back
  // to the default capture device.
  deviceId = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
  if (deviceId == 0) deviceId = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
  if (deviceId == 0) return false;
  // SDL opens devices paused; this starts the recording.
  SDL_PauseAudioDevice(deviceId, 0);
  return true;
}

void SdlMicrophone::Close() {
  // Closing waits for a running callback, which needs the mutex, so the lock must come afterwards.
  if (deviceId != 0) SDL_CloseAudioDevice(deviceId);
  deviceId = 0;
  std::lock_guard lock(mutex);
  pending.clear();
}

void SdlMicrophone::Capture(std::vector<float>& samples) {
  std::lock_guard lock(mutex);
  samples.insert(samples.end(), pending.begin(), pending.end());
  pending.clear();
}

void SdlMicrophone::OnAudio(void* self, Uint8* stream, int length) {
  auto* mic = static_cast<SdlMicrophone*>(self);
  const auto* samples = reinterpret_cast<const float*>(stream);
  std::lock_guard lock(mic->mutex);
  // The length is in bytes: 2048 bytes are 512 samples.
  mic->pending.insert(mic->pending.end(), samples, samples + length / static_cast<int>(sizeof(float)));
}

}  // namespace Engine
