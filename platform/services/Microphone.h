#pragma once
// Microphone capture: a device list, a looping recording into a clip, the current recording
// position in samples and the recorded samples. The platform backend (SDL audio capture on
// the desktop) is installed by the runner; without one there is no device and nothing is
// recorded. Captured samples reach the clip on the main thread, once per frame.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

// Samples are floats in [-1, 1]. A looping clip wraps around at its length.
class AudioClip {
 public:
  AudioClip(int lengthSamples, int frequency, bool loop);
  int Samples() const { return static_cast<int>(data.size()); }
  int Frequency() const { return frequency; }
  // Copies out.size() samples starting at offset (wrapping around); false for a bad offset.
  bool GetData(std::vector<float>& out, int offset) const;
  // Appends captured samples at the write position; returns the new position.
  int Write(const float* samples, std::size_t count);
  int Position() const { return position; }

 private:
  std::vector<float> data;
  int frequency;
  bool loop;
  int position = 0;
  bool full = false;
};

// What a platform offers for capture. Capture() is called on the main thread and returns
// the samples captured since the previous call.
class MicrophoneBackend {
 public:
  virtual ~MicrophoneBackend() = default;
  virtual std::vector<std::string> Devices() = 0;
  virtual bool Open(const std::string& device, int frequency) = 0;
  virtual void Close() = 0;
  virtual void Capture(std::vector<float>& samples) = 0;
  // The level of a scripted input (headless runs); real devices ignore it.
  virtual void SetScriptedLevel(float level) {}
};

class Microphone {
 public:
  static std::vector<std::string> Devices();
  // Starts a recording of lengthSeconds on the device ("" = the first one). None when the
  // device cannot be opened.
  static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency);
  static void End(const std::string& device);
  static bool IsRecording(const std::string& device);
  // The write position in the recording's clip, in samples; 0 when not recording.
  static int GetPosition(const std::string& device);

  // Installed by the runner; tests install their own.
  static void SetBackend(std::unique_ptr<MicrophoneBackend> backend);
  // Passes a scripted input level to the backend.
  static void SetScriptedLevel(float level);
  // Moves captured samples into the recording; the world current at Start() calls it once per
  // frame (Services phase).
  static void Pump();

 private:
  struct Recording {
    std::string device;
    std::shared_ptr<AudioClip> clip;
  };
  static std::unique_ptr<MicrophoneBackend>& Backend();
  static std::unique_ptr<Recording>& Current();
};

}  // namespace Engine
