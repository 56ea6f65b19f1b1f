#include "stagetools/ui/layout/MinimumWidthScaler.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::MinimumWidthScaler, "MinimumWidthScaler")

void MinimumWidthScaler::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("minWidth", &MinimumWidthScaler::minWidth);
}

void MinimumWidthScaler::Awake() {
  if (const Engine::RectTransform* rect = Engine::RectTransformOf(*this)) authoredSizeDelta = rect->SizeDelta().x;
}

void MinimumWidthScaler::Update() {
  Engine::RectTransform* rect = Engine::RectTransformOf(*this);
  Engine::RectTransform* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->Parent()) : nullptr;
  if (!parent) return;
  // The width a stretched rectangle has on the parent as authored (a fixed one has the whole
  // parent), and the scale that fits minWidth in.
  const float width = parent->GetRect().Width();
  const float stretched = width * (rect->AnchorMax().x - rect->AnchorMin().x);
  const float available = stretched > 0 ? stretched + authoredSizeDelta : width;
  const float scale = available > 0 && available < minWidth ? available / minWidth : 1.0f;
  rect->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
  if (stretched > 0) rect->SetSizeDelta({available / scale - stretched, rect->SizeDelta().y});
}

}  // namespace StageTools::UI
