#include "platform/render/AssetCache.h"

#include "platform/engine/Resources.h"

namespace Engine {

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
  try {
    json = Json::parse(*text);
  } catch (const Json::parse_error& e) {
    error = file + ": " + e.what();
    return false;
  }
  return true;
}

}  // namespace Engine
