#pragma once
// A texture that cameras render into (Camera::SetTargetTexture) and UI images show. The
// renderer makes the GPU side on first use. In content it is inline data
// {"width": 256, "height": 256, "depth": 16, "format": "ARGB32"} or a resource path
// ("RenderTextures/Projector"), which lets a camera and an image share one texture.
#include <memory>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/render/Texture.h"

namespace Engine {

enum class RenderTextureFormat {
  ARGB32,    // 8-bit RGBA
  RGB565,
  ARGBHalf,  // 16-bit float RGBA
  Depth,     // depth only
};

class RenderTexture : public Texture {
 public:
  // depthBits: 0 (none), 16, 24 or 32.
  RenderTexture(int width, int height, int depthBits = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int Depth() const { return depth; }
  RenderTextureFormat Format() const { return format; }

  static std::shared_ptr<RenderTexture> ReadResource(const std::string& path, std::string& error);
  static std::shared_ptr<RenderTexture> FromJson(const nlohmann::json& json, LoadContext& ctx);

 private:
  int depth;
  RenderTextureFormat format;
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(Engine::RenderTextureFormat)
PROUD_DECLARE_FIELD_CODEC(std::shared_ptr<Engine::RenderTexture>)
