#pragma once
// Keyframed animation of the objects below an animated root: curves of local position,
// rotation (Euler angles in degrees, interpolated angle by angle, so a key of 360 after 0 is a
// whole turn) and scale, interpolated linearly between keys and held before the first and
// after the last key; and curves that switch the renderers of an object on and off (each key
// holds until the next). Paths name objects below the root ("Cover/Bolt"; "" is the root).
//
// Content: a resource path ("Animations/Assemble"), the path of a model's clip
// ("Models/Vetrna elektrarna/Otaceni", see ModelAnimation.h) or inline data
//   {"name": "Assemble", "length": 2, "loop": false,
//    "curves": [{"path": "Cover", "property": "position",
//                "keys": [{"time": 0, "value": [0, 1, 0]}, {"time": 2, "value": [0, 0, 0]}]}],
//    "rendererCurves": [{"path": "Cover", "keys": [{"time": 0, "value": true}]}]}
// The length defaults to the time of the last key.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Types.h"

namespace Engine {

class Transform;
template <class Owner>
class FieldListT;

enum class AnimatedProperty { Position, Rotation, Scale };

struct VectorKey {
  float time = 0.0f;
  Vector3 value{0.0f};
  static void DeclareFields(FieldListT<VectorKey>& fields);
};

struct FlagKey {
  float time = 0.0f;
  bool value = true;
  static void DeclareFields(FieldListT<FlagKey>& fields);
};

struct TransformCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<VectorKey> keys;  // in time order
  Vector3 Evaluate(float time) const;
  static void DeclareFields(FieldListT<TransformCurve>& fields);
};

struct RendererCurve {
  std::string path;
  std::vector<FlagKey> keys;  // in time order
  bool Evaluate(float time) const;
  static void DeclareFields(FieldListT<RendererCurve>& fields);
};

class AnimationClip {
 public:
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<TransformCurve> curves;
  std::vector<RendererCurve> rendererCurves;

  // Poses the objects below root as at time (wrapped into the length for a looping clip,
  // clamped to it otherwise). Objects that the paths do not find are left alone.
  void Sample(Transform& root, float time) const;

  static void DeclareFields(FieldListT<AnimationClip>& fields);
  static std::shared_ptr<AnimationClip> ReadResource(const std::string& path, std::string& error);
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, LoadContext& ctx);
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(Engine::AnimatedProperty)
PROUD_DECLARE_FIELD_CODEC(std::shared_ptr<Engine::AnimationClip>)
