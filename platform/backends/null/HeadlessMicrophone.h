#pragma once
// The microphone of headless runs: one device that delivers, at the recording's rate and
// paced by the frame time, the samples of a raw file (32-bit float mono, as SDL's disk audio
// driver reads on the desktop) from its start at every opening, plus a scripted level as a
// square wave of that amplitude; silence once the file has ended and the level is 0.
#include <string>
#include <vector>

#include "platform/services/Microphone.h"

namespace Engine {

class HeadlessMicrophone : public MicrophoneBackend {
 public:
  static inline const char* const DeviceName = "Headless microphone";

  // The raw file's samples (none without a file).
  explicit HeadlessMicrophone(std::vector<float> fileSamples = {});
  // Reads the raw file; false with a reason.
  static bool ReadRawFile(const std::string& path, std::vector<float>& samples, std::string& error);

  std::vector<std::string> Devices() override { return {DeviceName}; }
  bool Open(const std::string& device, int frequency) override;
  void Close() override { open = false; }
  void Capture(std::vector<float>& samples) override;
  void SetScriptedLevel(float level) override { scriptedLevel = level; }

 private:
  std::vector<float> file;
  std::size_t filePosition = 0;
  int rate = 0;
  double owed = 0;  // samples of elapsed time not yet delivered
  long long produced = 0;
  float scriptedLevel = 0;
  bool open = false;
};

}  // namespace Engine
