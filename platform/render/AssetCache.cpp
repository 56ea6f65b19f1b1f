/*
 * Finds a JSON resource, reads its text and parses it, stopping at the first step that fails.
 */
#include "platform/render/AssetCache.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"

namespace Engine {

// On failure file is empty only if nothing was found; read and parse errors name it.
bool ReadJsonResource(const std::string& path, Json& json, std::string& file, std::string& error) {
  file = World::Current().resources().FindResourceFile(path, {".json"});
  if (file.empty()) {
    error = "resource not found: " + path;
    return false;
  }
  auto text = ReadTextFile(file);
  if (!text) {
    error = file + ": cannot be read";
    return false;
  }
  std::string reason;
  if (ParseContentJson(*text, json, reason)) return true;
  error = file + ": " + reason;
  return false;
}

}  // namespace Engine
