#pragma once
// Render and animation assets (meshes, materials, textures, clips, controllers) loaded from
// the application resources by path without extension, one shared instance per path in each
// world. A failed load is remembered and its reason reported once (by the caller that first
// gets it: the log, or the content file that names the resource).
//
// An asset type T offers
//   static std::shared_ptr<T> ReadResource(const std::string& path, std::string& error);
//   static std::shared_ptr<T> FromJson(const Json& json, LoadContext& ctx);  // inline data
// and its field codec (declared with PROUD_DECLARE_FIELD_CODEC) accepts either form: a text
// is a resource path, an object is inline data.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {

class AssetCache {
 public:
  // The asset, or none with the reason in error the first time (later an empty error).
  template <class T>
  std::shared_ptr<T> Get(const std::string& path, std::string& error) {
    const Key key(std::type_index(typeid(T)), path);
    error.clear();
    auto it = entries.find(key);
    if (it != entries.end()) return std::static_pointer_cast<T>(it->second);
    auto asset = T::ReadResource(path, error);
    if (!asset && error.empty()) error = "resource '" + path + "' could not be loaded";
    entries.emplace(key, asset);
    return asset;
  }

 private:
  using Key = std::pair<std::type_index, std::string>;
  std::map<Key, std::shared_ptr<void>> entries;
};

// The asset of the current world's resources at path; none (logged once) when it is missing
// or malformed.
template <class T>
std::shared_ptr<T> LoadAsset(const std::string& path) {
  std::string error;
  auto asset = World::Current().Subsystem<AssetCache>().Get<T>(path, error);
  if (!error.empty()) Log::Error(error);
  return asset;
}

// The last part of a resource path: the default name of the asset.
inline std::string AssetNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Reads and parses resources/<path>.json; file is the file's path.
bool ReadJsonResource(const std::string& path, Json& json, std::string& file, std::string& error);

// Reads resources/<path>.json and builds the asset with T::FromJson; the error names the file.
template <class T>
std::shared_ptr<T> ReadJsonAsset(const std::string& path, std::string& error) {
  Json json;
  std::string file;
  if (!ReadJsonResource(path, json, file, error)) return nullptr;
  LoadContext ctx(file);
  auto asset = T::FromJson(json, ctx);
  if (!asset) error = file + ": " + (ctx.Error().empty() ? "malformed" : ctx.Error());
  return asset;
}
// Body of an asset field codec: a text names a resource, an object is inline data, null is none.
// A resource that does not load leaves the field empty (reported by the content file that names it).
template <class T>
bool LoadAssetField(const Json& json, std::shared_ptr<T>& value, LoadContext& ctx) {
  value = nullptr;
  if (json.is_null()) return true;
  if (json.is_string()) {
    std::string error;
    const std::string path = json.get<std::string>();
    value = World::Current().Subsystem<AssetCache>().Get<T>(path, error);
    if (!value && !error.empty()) ctx.Unresolved(error);
    return true;
  }
  value = T::FromJson(json, ctx);
  return value != nullptr;
}

}  // namespace Engine

// Defines the codec of std::shared_ptr<Type> declared with PROUD_DECLARE_FIELD_CODEC: clones
// share the asset.
#define PROUD_DEFINE_ASSET_CODEC(Type)                                                                      \
  bool Engine::FieldCodec<std::shared_ptr<Type>, void>::Load(const nlohmann::json& json,                  \
                                                             std::shared_ptr<Type>& value,                \
                                                             ::Engine::LoadContext& ctx) {                \
    return ::Engine::LoadAssetField(json, value, ctx);                                                    \
  }                                                                                                        \
  void Engine::FieldCodec<std::shared_ptr<Type>, void>::Copy(                                             \
      const std::shared_ptr<Type>& from, std::shared_ptr<Type>& to, ::Engine::CloneContext&) {            \
    to = from;                                                                                             \
  }
