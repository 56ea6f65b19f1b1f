#pragma once
// The animation clips of a model (a glTF file's animations), on the model's root object: paths
// of the clips name objects below it. It plays one of them by itself when `play` names a clip:
// from the first frame on, advanced by the frame's scaled time x `speed`, wrapped round when
// `loop` is set and held at the end otherwise. Animator controllers can play the clips too:
// a state's clip "Models/Vetrna elektrarna/Otaceni" is the model's clip of that name.
// Content: {"type": "ModelAnimation", "play": "Otaceni", "loop": true, "speed": 1}.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/AnimationClip.h"

namespace Engine {

class ModelAnimation : public Component {
 public:
  const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return clips; }
  void AddClip(std::shared_ptr<AnimationClip> clip) { clips.push_back(std::move(clip)); }
  // The clip of that name; none when the model has none.
  std::shared_ptr<AnimationClip> Clip(const std::string& name) const;
  // Starts the clip from its beginning; an unknown name stops playing.
  void Play(const std::string& name);
  const std::string& Playing() const { return play; }
  float Time() const { return time; }

  void Update() override;
  static void DeclareFields(FieldList& fields);

 private:
  std::vector<std::shared_ptr<AnimationClip>> clips;
  std::string play;
  bool loop = true;
  float speed = 1.0f;
  float time = 0.0f;
};

}  // namespace Engine
