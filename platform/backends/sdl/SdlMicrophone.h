#pragma once
// Microphone capture through SDL's audio capture devices. The audio thread appends samples
// under a mutex; Capture() hands them to the main thread.
#include <SDL.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/Microphone.h"

namespace Engine {

class SdlMicrophone : public MicrophoneBackend {
 public:
  SdlMicrophone();
  ~SdlMicrophone() override;
  std::vector<std::string> Devices() override;
  bool Open(const std::string& device, int frequency) override;
  void Close() override;
  void Capture(std::vector<float>& samples) override;

 private:
  static void OnAudio(void* self, Uint8* stream, int length);
  SDL_AudioDeviceID deviceId = 0;
  bool initialised = false;
  std::mutex mutex;
  std::vector<float> pending;
};

}  // namespace Engine
