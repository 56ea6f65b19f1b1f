/*
 * Holds the picture or render texture that an image shows and can size the rectangle to it.
 */
#include "platform/ui/RawImage.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::RawImage, "RawImage")

void RawImage::DeclareFields(FieldList& f) {
  Graphic::DeclareFields(f);
  f.AddProperty("texture", &RawImage::TexturePath, &RawImage::SetTexturePath);
  f.Add("renderTexture", &RawImage::renderTexture);
}

void RawImage::SetTexture(std::shared_ptr<Picture> value) {
  texture = std::move(value);
  // The former path no longer describes a picture handed over by code.
  texturePath.clear();
}

void RawImage::SetTexturePath(const std::string& path) {
  texture = path.empty() ? nullptr : Picture::Load(path);
  // The path is kept even when the load gave no picture.
  texturePath = path;
}

void RawImage::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if ((!texture && !renderTexture) || !rect) return;
  const int width = renderTexture ? renderTexture->Width() : texture->Width();
  const int height = renderTexture ? renderTexture->Height() : texture->Height();
  // With both anchors on one point the anchor span is zero, so sizeDelta is the size itself. A 256
  // pixel wide texture with a uvRect width of 0.5 gives 128.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({static_cast<float>(width) * uvRect.Width(), static_cast<float>(height) * uvRect.Height()});
}

}  // namespace Engine
