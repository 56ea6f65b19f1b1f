#pragma once
// A picture drawn over its rectangle with a texture-coordinate rectangle (uvRect, 0..1), or
// in its place a render texture that a camera draws into (content: "renderTexture":
// "RenderTextures/Projector", the same resource as the camera's "targetTexture").
#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Picture.h"

namespace Engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Picture>& Texture() const { return texture; }
  void SetTexture(std::shared_ptr<Picture> value);
  // The resource path of the texture ("" when set in code or none); setting it loads it.
  const std::string& TexturePath() const { return texturePath; }
  void SetTexturePath(const std::string& path);
  // Shown in place of the picture while set.
  const std::shared_ptr<Engine::RenderTexture>& GetRenderTexture() const { return renderTexture; }
  void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> value) { renderTexture = std::move(value); }
  const Engine::Rect& UvRect() const { return uvRect; }
  void SetUvRect(const Engine::Rect& value) { uvRect = value; }
  // Sizes the rectangle to the shown texture's pixel size (nothing without one).
  void SetNativeSize();

  static void DeclareFields(FieldList& fields);

 private:
  std::shared_ptr<Picture> texture;
  std::string texturePath;
  std::shared_ptr<Engine::RenderTexture> renderTexture;
  Engine::Rect uvRect{0, 0, 1, 1};
};

}  // namespace Engine
