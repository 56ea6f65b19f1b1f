#include "platform/ui/RawImage.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::RawImage, "RawImage")

void RawImage::DeclareFields(FieldList& f) {
  Graphic::DeclareFields(f);
  f.AddProperty("texture", &RawImage::TexturePath, &RawImage::SetTexturePath);
}

void RawImage::SetTexture(std::shared_ptr<Picture> value) {
  texture = std::move(value);
  texturePath.clear();
}

void RawImage::SetTexturePath(const std::string& path) {
  texture = path.empty() ? nullptr : Picture::Load(path);
  texturePath = path;
}

void RawImage::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!texture || !rect) return;
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({static_cast<float>(texture->Width()) * uvRect.Width(),
                      static_cast<float>(texture->Height()) * uvRect.Height()});
}

}  // namespace Engine
