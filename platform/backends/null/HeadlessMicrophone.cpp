/*
 * Turns elapsed frame time into a number of samples and fills them from the file and the scripted
 * level. Open must succeed before Capture delivers anything, and it rewinds the file.
 */
#include "platform/backends/null/HeadlessMicrophone.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/engine/Time.h"

namespace Engine {

HeadlessMicrophone::HeadlessMicrophone(std::vector<float> fileSamples) : file(std::move(fileSamples)) {}

bool HeadlessMicrophone::ReadRawFile(const std::string& path, std::vector<float>& samples, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Bytes short of a whole float are dropped: 10 bytes give 2 samples.
  samples.resize(bytes.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return true;
}

bool HeadlessMicrophone::Open(const std::string& device, int frequency) {
  if (device != DeviceName || frequency <= 0) return false;
  open = true;
  rate = frequency;
  filePosition = 0;
  owed = 0;
  return true;
}

void HeadlessMicrophone::Capture(std::vector<float>& samples) {
  if (!open) return;
  // The fraction is carried over, so the rate holds over time: 16000 Hz at 1/60 s owes 266.67,
  // delivers 266 and keeps 0.67.
  owed += static_cast<double>(rate) * Time::UnscaledDeltaTime();
  const auto count = static_cast<std::size_t>(owed);
  owed -= static_cast<double>(count);
  samples.reserve(samples.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    const float recorded = filePosition < file.size() ? file[filePosition++] : 0.0f;
    const float scripted = (produced++ % 2 == 0) ? scriptedLevel : -scriptedLevel;
    samples.push_back(std::clamp(recorded + scripted, -1.0f, 1.0f));
  }
}

}  // namespace Engine
