/*
 * Recomputes scale and size delta from the parent's current rectangle in each Update, so a resized
 * parent needs no notification.
 */
#include "stagetools/ui/layout/MinimumSizeScaler.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::MinimumSizeScaler, "MinimumSizeScaler")

void MinimumSizeScaler::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("minWidth", &MinimumSizeScaler::minWidth);
  f.Add("minHeight", &MinimumSizeScaler::minHeight);
}

void MinimumSizeScaler::Awake() {
  // Must be read before the first Update overwrites the size delta; otherwise the correction would
  // build on its own result.
  if (const Engine::RectTransform* rect = Engine::RectTransformOf(*this)) authoredSizeDelta = rect->SizeDelta();
}

void MinimumSizeScaler::Update() {
  Engine::RectTransform* rect = Engine::RectTransformOf(*this);
  const auto* parent = rect ? dynamic_cast<const Engine::RectTransform*>(rect->Parent()) : nullptr;
  if (!parent) return;
  const Engine::Vector2 parentSize(parent->GetRect().Width(), parent->GetRect().Height());
  const float minimum[2] = {minWidth, minHeight};
  float stretched[2], room[2];
  float scale = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    // The size a stretched axis has on the parent as authored; a fixed one has the whole parent.
    stretched[axis] = parentSize[axis] * (rect->AnchorMax()[axis] - rect->AnchorMin()[axis]);
    room[axis] = stretched[axis] > 0 ? stretched[axis] + authoredSizeDelta[axis] : parentSize[axis];
    // Room of 380 against a minimum of 760 gives 0.5. Requiring positive room keeps the scale
    // above zero for the division below.
    if (minimum[axis] > 0 && room[axis] > 0 && room[axis] < minimum[axis])
      scale = std::min(scale, room[axis] / minimum[axis]);
  }
  rect->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
  Engine::Vector2 sizeDelta = rect->SizeDelta();
  // With a stretched span of 400, room 380 and scale 0.5, the size delta is 760 - 400 = 360: the
  // rectangle is 760 wide and shows as 380.
  for (int axis = 0; axis < 2; ++axis)
    if (stretched[axis] > 0) sizeDelta[axis] = room[axis] / scale - stretched[axis];
  rect->SetSizeDelta(sizeDelta);
}

}  // namespace StageTools::UI
