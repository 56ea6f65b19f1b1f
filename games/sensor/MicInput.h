#pragma once
// The microphone level of the blowing tasks: records from the first microphone in a loop
// while enabled and focused, and each frame takes the loudest of the most recent samples.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class AudioClip;
}

namespace Game {

class MicInput : public Engine::Component {
 public:
  // The latest level of the current world: the largest squared sample, 0 to 1.
  static float& MicLoudness();

  void InitMic();
  void StopMicrophone();
  // The largest square of the `_sampleWindow` samples that end one sample before the
  // recording position; 0 until that many have been recorded.
  float LevelMax();
  // A microphone is being recorded.
  bool Recording() const { return clip != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  std::string _device;
  int _sampleWindow = 128;
  bool _isInitialized = false;
  std::shared_ptr<Engine::AudioClip> clip;
  std::vector<float> window = std::vector<float>(128);
};

}  // namespace Game
