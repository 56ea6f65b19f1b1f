/*
 * Turns encoded image bytes into RGBA pictures with stb_image and wraps pictures as sprites.
 * Picture::Load resolves a resource path to a file and passes its bytes to Decode, while LoadFile
 * starts from a file path. Load keeps its results in a cache that belongs to the current world, so
 * repeated loads of a path share one Picture; Decode and LoadFile build a new one on each call.
 */
#include "platform/ui/Picture.h"

#include <stb/stb_image.h>

#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

// Resource pictures of one world by resource path (a failed load is kept as none).
struct PictureCache {
  explicit PictureCache(World&) {}
  std::map<std::string, std::shared_ptr<Picture>> byPath;
};

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Picture::Picture(int w, int h, std::vector<std::uint8_t> rgba, std::string pictureName)
    : width(w), height(h), pixels(std::move(rgba)), name(std::move(pictureName)) {}

std::shared_ptr<Picture> Picture::Decode(const std::string& bytes, std::string name, std::string* error) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "not a picture";
    return nullptr;
  }
  // The 4 passed to the decoder forces four channels whatever the source has, so a 2 by 3 picture
  // copies 24 bytes. The product is taken in size_t because int could overflow for a large
  // picture.
  std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return std::make_shared<Picture>(w, h, std::move(rgba), std::move(name));
}

std::shared_ptr<Picture> Picture::LoadFile(const std::string& path, std::string* error) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) {
    if (error) *error = "file not found";
    return nullptr;
  }
  std::string name = BaseName(path);
  const auto dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.png" becomes "a.b". A name whose only dot comes first, such
  // as ".png", stays whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return Decode(*bytes, std::move(name), error);
}

std::shared_ptr<Picture> Picture::Load(const std::string& resourcePath) {
  World& world = World::Current();
  auto& cache = world.Subsystem<PictureCache>().byPath;
  // A hit may hold no picture, so a file that appears after a failed load isn't picked up in the
  // same world.
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::shared_ptr<Picture> picture;
  const std::string file = world.resources().FindResourceFile(resourcePath, {".png", ".jpg", ".jpeg"});
  // A failed lookup and a failed read both leave this unset and share the error below.
  const auto bytes = file.empty() ? std::nullopt : ReadFileBytes(file);
  std::string error;
  if (!bytes) Log::Error("Picture '" + resourcePath + "' not found in the resources");
  else if (!(picture = Decode(*bytes, BaseName(resourcePath), &error)))
    Log::Error("Picture " + file + " couldn't be read: " + error);
  cache[resourcePath] = picture;
  return picture;
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Picture> picture) {
  if (!picture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  // Read before the move below empties the pointer.
  sprite->name = picture->Name();
  sprite->picture = std::move(picture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) { return Of(Picture::Load(resourcePath)); }

}  // namespace Engine
