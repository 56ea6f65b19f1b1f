/*
 * Describes render textures and builds them from content. FromJson reads the fields into a plain
 * struct, checks them, and only then constructs the texture, so a failed load yields null and no
 * half-built object. The constructor stores its arguments unchecked, so code that calls it
 * directly must keep to the same limits.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/AssetCache.h"
#include "platform/render/EnumNames.h"

PROUD_DEFINE_ENUM_CODEC(Engine::RenderTextureFormat, {"ARGB32", Engine::RenderTextureFormat::ARGB32},
                        {"RGB565", Engine::RenderTextureFormat::RGB565},
                        {"ARGBHalf", Engine::RenderTextureFormat::ARGBHalf},
                        {"Depth", Engine::RenderTextureFormat::Depth})
PROUD_DEFINE_ASSET_CODEC(Engine::RenderTexture)

namespace Engine {
namespace {
// Width and height start at 0 so that leaving either out fails the size check in FromJson; depth
// and format have usable defaults.
struct RenderTextureData {
  int width = 0;
  int height = 0;
  int depth = 24;
  RenderTextureFormat format = RenderTextureFormat::ARGB32;
  static void DeclareFields(FieldListT<RenderTextureData>& f) {
    f.Add("width", &RenderTextureData::width);
    f.Add("height", &RenderTextureData::height);
    f.Add("depth", &RenderTextureData::depth);
    f.Add("format", &RenderTextureData::format);
  }
};
}  // namespace

RenderTexture::RenderTexture(int w, int h, int depthBits, RenderTextureFormat textureFormat)
    : Texture(w, h), depth(depthBits), format(textureFormat) {}

std::shared_ptr<RenderTexture> RenderTexture::ReadResource(const std::string& path, std::string& error) {
  return ReadJsonAsset<RenderTexture>(path, error);
}

std::shared_ptr<RenderTexture> RenderTexture::FromJson(const nlohmann::json& json, LoadContext& ctx) {
  RenderTextureData data;
  if (!FieldCodec<RenderTextureData>::Load(json, data, ctx)) return nullptr;
  if (data.width <= 0 || data.height <= 0) {
    ctx.Fail("a render texture needs a positive width and height");
    return nullptr;
  }
  // 0 passes as well, meaning no depth buffer; other counts such as 8 fail here.
  if (data.depth != 0 && data.depth != 16 && data.depth != 24 && data.depth != 32) {
    ctx.Fail("the depth of a render texture is 0, 16, 24 or 32 bits");
    return nullptr;
  }
  return std::make_shared<RenderTexture>(data.width, data.height, data.depth, data.format);
}

}  // namespace Engine
