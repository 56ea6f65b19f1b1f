#pragma once
// Pictures for materials, cursors and UI images. A Texture has a size in pixels; a Texture2D
// holds 8-bit RGBA pixels decoded from an image file (PNG, JPEG, TGA, BMP), rows from the
// bottom up, so pixel (0, 0) is the bottom-left corner like the texture coordinates. The
// renderer uploads them; RenderTexture (RenderTexture.h) is the other kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Types.h"

namespace Engine {

class Texture {
 public:
  virtual ~Texture() = default;
  int Width() const { return width; }
  int Height() const { return height; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }

 protected:
  Texture() = default;
  Texture(int w, int h) : width(w), height(h) {}
  int width = 0;
  int height = 0;
  std::string name;
};

class Texture2D : public Texture {
 public:
  Texture2D() = default;

  // Replaces the size and pixels by the decoded image; false (nothing changed) when the bytes
  // are not an image.
  bool LoadImage(const std::string& encodedBytes);
  const std::vector<Color32>& Pixels() const { return pixels; }
  // Transparent black outside the picture.
  Color32 GetPixel(int x, int y) const;
  // Counts the loaded images, so a renderer knows when to upload again.
  int Version() const { return version; }

  // resources/<path>.png (or .jpg, .jpeg, .tga, .bmp), shared per world (see AssetCache.h).
  static std::shared_ptr<Texture2D> Load(const std::string& path);
  static std::shared_ptr<Texture2D> ReadResource(const std::string& path, std::string& error);
  static std::shared_ptr<Texture2D> FromJson(const nlohmann::json& json, LoadContext& ctx);

 private:
  std::vector<Color32> pixels;
  int version = 0;
};

}  // namespace Engine

// A texture field names an image resource: "Textures/Steel".
PROUD_DECLARE_FIELD_CODEC(std::shared_ptr<Engine::Texture2D>)
PROUD_DECLARE_FIELD_CODEC(std::shared_ptr<Engine::Texture>)
