#pragma once
// The browser's microphone (getUserMedia) as the engine's capture device. Opening asks the
// browser, which may prompt the user; samples arrive once the user allowed it (none before,
// none when refused). The page's audio runs at the rate the recording asks for where the
// browser allows it, else at its own rate: the samples are then resampled to the asked one.
#include <string>
#include <vector>

#include "platform/services/Microphone.h"

namespace Engine {

class WebMicrophone : public MicrophoneBackend {
 public:
  ~WebMicrophone() override;
  std::vector<std::string> Devices() override;
  bool Open(const std::string& device, int frequency) override;
  void Close() override;
  void Capture(std::vector<float>& samples) override;
};

}  // namespace Engine
