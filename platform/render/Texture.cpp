/*
 * Turns encoded image bytes into bottom-up RGBA pixels and connects textures to asset loading.
 * ReadResource finds a file, decodes it through LoadImage and names the result; a failure at
 * either step becomes an error text and a null texture. JSON fields declared as the base Texture
 * are loaded as a Texture2D.
 */
#include "platform/render/Texture.h"

#include <stb/stb_image.h>

#include "platform/engine/Resources.h"
#include "platform/render/AssetCache.h"

namespace Engine {

bool Texture2D::LoadImage(const std::string& encodedBytes) {
  int w = 0, h = 0, channels = 0;
  // The final 4 forces four bytes per pixel whatever the file stores, so a row is w * 4 bytes;
  // channels only receives the file's own count.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encodedBytes.data()),
                                        static_cast<int>(encodedBytes.size()), &w, &h, &channels, 4);
  // No member has been touched yet, so a failed decode keeps the old picture and version.
  if (!data) return false;
  width = w;
  height = h;
  pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color32{});
  // The image comes top row first; rows are kept bottom row first.
  for (int y = 0; y < h; ++y) {
    // With h = 3, y = 0 reads image row 2 and y = 2 reads row 0.
    const stbi_uc* row = data + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
    for (int x = 0; x < w; ++x) {
      const stbi_uc* p = row + static_cast<std::size_t>(x) * 4;
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          Color32{p[0], p[1], p[2], p[3]};
    }
  }
  stbi_image_free(data);
  ++version;
  return true;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  // Also covers an empty texture: with width 0 no x passes.
  if (x < 0 || y < 0 || x >= width || y >= height) return Color32{0, 0, 0, 0};
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) { return LoadAsset<Texture2D>(path); }

std::shared_ptr<Texture2D> Texture2D::ReadResource(const std::string& path, std::string& error) {
  const std::string file =
      World::Current().resources().FindResourceFile(path, {".png", ".jpg", ".jpeg", ".tga", ".bmp"});
  if (file.empty()) {
    error = "image not found: " + path;
    return nullptr;
  }
  auto bytes = ReadFileBytes(file);
  auto texture = std::make_shared<Texture2D>();
  // The order matters: bytes may only be dereferenced once it is known to hold something.
  if (!bytes || !texture->LoadImage(*bytes)) {
    error = file + ": not a readable image";
    return nullptr;
  }
  texture->SetName(AssetNameOf(path));
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromJson(const nlohmann::json&, LoadContext& ctx) {
  ctx.Fail("a texture is named by its resource path");
  return nullptr;
}

}  // namespace Engine

PROUD_DEFINE_ASSET_CODEC(Engine::Texture2D)

bool Engine::FieldCodec<std::shared_ptr<Engine::Texture>, void>::Load(const nlohmann::json& json,
                                                                       std::shared_ptr<Texture>& value,
                                                                       LoadContext& ctx) {
  std::shared_ptr<Texture2D> picture;
  const bool ok = LoadAssetField(json, picture, ctx);
  // Assigned even when loading failed, so value does not keep its former texture.
  value = picture;
  return ok;
}

void Engine::FieldCodec<std::shared_ptr<Engine::Texture>, void>::Copy(const std::shared_ptr<Texture>& from,
                                                                      std::shared_ptr<Texture>& to, CloneContext&) {
  // Copies the pointer only: the clone shares the texture with its source.
  to = from;
}
