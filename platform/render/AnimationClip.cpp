/*
 * Loads keyframed clips and poses object trees with them. ReadResource takes a clip from a JSON
 * resource or from the ModelAnimation of a model, while FromJson checks the keys and fills in a
 * missing length. The Evaluate methods build on those checks: they search the keys by time and
 * read the first one without testing for an empty list. Sample keeps no playback state; it brings
 * the time into the clip's range and writes each curve's value to the object its path names.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/math/MathUtils.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/render/AssetCache.h"
#include "platform/engine/Resources.h"
#include "platform/render/EnumNames.h"
#include "platform/render/ModelAnimation.h"
#include "platform/render/Renderer.h"

PROUD_DEFINE_ENUM_CODEC(Engine::AnimatedProperty, {"position", Engine::AnimatedProperty::Position},
                        {"rotation", Engine::AnimatedProperty::Rotation}, {"scale", Engine::AnimatedProperty::Scale})
PROUD_DEFINE_ASSET_CODEC(Engine::AnimationClip)

namespace Engine {
namespace {

template <class Key>
bool InTimeOrder(const std::vector<Key>& keys) {
  // Two keys at the same time pass, which allows a sudden jump; an empty list does not.
  return !keys.empty() && std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Transform* FindTarget(Transform& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

}  // namespace

void VectorKey::DeclareFields(FieldListT<VectorKey>& f) {
  f.Add("time", &VectorKey::time);
  f.Add("value", &VectorKey::value);
}

void FlagKey::DeclareFields(FieldListT<FlagKey>& f) {
  f.Add("time", &FlagKey::time);
  f.Add("value", &FlagKey::value);
}

void TransformCurve::DeclareFields(FieldListT<TransformCurve>& f) {
  f.Add("path", &TransformCurve::path);
  f.Add("property", &TransformCurve::property);
  f.Add("keys", &TransformCurve::keys);
}

void RendererCurve::DeclareFields(FieldListT<RendererCurve>& f) {
  f.Add("path", &RendererCurve::path);
  f.Add("keys", &RendererCurve::keys);
}

void AnimationClip::DeclareFields(FieldListT<AnimationClip>& f) {
  f.Add("name", &AnimationClip::name);
  f.Add("length", &AnimationClip::length);
  f.Add("loop", &AnimationClip::loop);
  f.Add("curves", &AnimationClip::curves);
  f.Add("rendererCurves", &AnimationClip::rendererCurves);
}

Vector3 TransformCurve::Evaluate(float time) const {
  // Besides holding the end values, these two returns ensure that the search below finds a key
  // with another one before it.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const VectorKey& k) { return t < k.time; });
  const auto previous = next - 1;
  // The divisor is above zero even with keys at equal times, as previous is at or before time and
  // next is after it. With keys at 0 and 2, time 0.5 gives t = 0.25.
  const float t = (time - previous->time) / (next->time - previous->time);
  return LerpUnclamped(previous->value, next->value, t);
}

bool RendererCurve::Evaluate(float time) const {
  // Takes the last key at or before time. With true at 0 and false at 2, 1.9 gives true and 2
  // gives false. Before the first key its value already holds.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const FlagKey& k) { return t < k.time; });
  return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

void AnimationClip::Sample(Transform& root, float time) const {
  // With length 2, time 5 becomes 1 in a looping clip and 2 otherwise. A looping clip of length 0
  // takes the second branch, which avoids wrapping by zero.
  float at = std::max(0.0f, time);
  if (loop && length > 0.0f) at = Repeat(at, length);
  else at = std::min(at, length);
  for (const TransformCurve& curve : curves) {
    Transform* target = FindTarget(root, curve.path);
    if (!target) continue;
    const Vector3 value = curve.Evaluate(at);
    switch (curve.property) {
      case AnimatedProperty::Position: target->SetLocalPosition(value); break;
      // Angles become a rotation only after interpolation. 0 and 360 degrees are the same
      // rotation, so interpolating rotations would lose the whole turn.
      case AnimatedProperty::Rotation: target->SetLocalRotation(Euler(value)); break;
      case AnimatedProperty::Scale: target->SetLocalScale(value); break;
    }
  }
  for (const RendererCurve& curve : rendererCurves) {
    Transform* target = FindTarget(root, curve.path);
    if (!target) continue;
    const bool visible = curve.Evaluate(at);
    // Switches the renderers on the target object itself; its children need curves of their own.
    for (Renderer* renderer : target->gameObject().GetComponents<Renderer>()) renderer->SetEnabled(visible);
  }
}

std::shared_ptr<AnimationClip> AnimationClip::ReadResource(const std::string& path, std::string& error) {
  const auto slash = path.find_last_of('/');
  // A JSON file at the full path wins over a model's clip. When there is no such model either, the
  // path falls through to the JSON read below.
  if (slash != std::string::npos && World::Current().resources().FindResourceFile(path, {".json"}).empty()) {
    // "Models/Vetrna elektrarna/Otaceni": the clip of that name in a model
    const std::string model = path.substr(0, slash);
    if (!World::Current().resources().FindResourceFile(model, {".glb"}).empty()) {
      const GameObject* root = Resources::LoadTemplate(model);
      const auto* clips = root ? root->GetComponent<ModelAnimation>() : nullptr;
      // A template that did not load, one without ModelAnimation and an unknown clip name all end
      // in a null clip and the same error.
      auto clip = clips ? clips->Clip(path.substr(slash + 1)) : nullptr;
      if (!clip) error = "model '" + model + "' has no animation '" + path.substr(slash + 1) + "'";
      return clip;
    }
  }
  auto clip = ReadJsonAsset<AnimationClip>(path, error);
  if (clip && clip->name.empty()) clip->name = AssetNameOf(path);
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, LoadContext& ctx) {
  auto clip = std::make_shared<AnimationClip>();
  if (!FieldCodec<AnimationClip>::Load(json, *clip, ctx)) return nullptr;
  float lastKey = 0.0f;
  for (const TransformCurve& curve : clip->curves) {
    // Also rejects a curve without keys, which keys.back() below relies on.
    if (!InTimeOrder(curve.keys)) {
      ctx.Fail("the keys of curve '" + curve.path + "' must be in increasing time order");
      return nullptr;
    }
    lastKey = std::max(lastKey, curve.keys.back().time);
  }
  for (const RendererCurve& curve : clip->rendererCurves) {
    if (!InTimeOrder(curve.keys)) {
      ctx.Fail("the keys of renderer curve '" + curve.path + "' must be in increasing time order");
      return nullptr;
    }
    lastKey = std::max(lastKey, curve.keys.back().time);
  }
  // A length of zero or less, including the default, becomes the time of the latest key of both
  // curve kinds. A positive length is kept even if shorter: 1.5 with a last key at 2 never plays
  // the end.
  if (clip->length <= 0.0f) clip->length = lastKey;
  return clip;
}

}  // namespace Engine
