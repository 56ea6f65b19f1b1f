// libFuzzer target for the scene and template loader: the input is a JSON file. A template
// (one object) is built as an asset, a scene ({"objects": [...]}) as one asset per object;
// references to templates resolve against a copy of the real resources. Besides running
// without crashes or hangs it checks that every failure comes with its reason.
// Built and run by scripts/fuzz.sh; not part of the normal build.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/Transform.h"

namespace {

Fuzz::FuzzWorld& Instance() {
  static Fuzz::FuzzWorld world(true);
  return world;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Builds one template from its JSON text and removes it again.
void BuildAsset(Engine::World& world, const std::string& text) {
  Engine::SceneFile file;
  if (!file.Parse(text, "fuzz.json")) {
    Check(!file.Error().empty());
    return;
  }
  Engine::GameObject* root = file.InstantiateAsset(world);
  if (!root) {
    Check(!file.Error().empty());
    return;
  }
  world.DestroyNow(*root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::World& world = Instance().World();
  const std::string text(reinterpret_cast<const char*>(data), size);
  BuildAsset(world, text);
  std::string reason;
  nlohmann::json document;
  if (Engine::ParseContentJson(text, document, reason) && document.is_object() && document.contains("objects") &&
      document["objects"].is_array())
    for (const auto& object : document["objects"]) BuildAsset(world, object.dump());
  return 0;
}
