/*
 * Lays out children along one axis in three steps: it normalises and measures the items, derives a
 * start position and gap from the mode, then walks the items and places them. The same arithmetic
 * serves both directions through a sign and a shared anchor. Nested aligners and fitters on an
 * item run before it is measured, so sizes settle from the inside out. Update compares child sizes
 * with those of the last change and starts a new pass when one differs.
 */
#include "stagetools/ui/layout/LinearLayoutAlign.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "stagetools/ui/layout/LayoutElementPadding.h"

namespace StageTools::UI {

using Engine::DrivenTransformProperties;
using Engine::RectTransform;
using Engine::Vector2;

Engine::RectTransform* LinearLayoutAlign::Rect() {
  // The rectangle is looked up on first use and again if the cached reference has become empty.
  if (!m_Rect) m_Rect = Engine::RectTransformOf(*this);
  return m_Rect.Get();
}

void LinearLayoutAlign::UpdateLayout() {
  if (IsActive()) AlignLayout();
}

void LinearLayoutAlign::OnDisable() {
  m_Tracker.Clear();
  if (RectTransform* rect = Rect()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LinearLayoutAlign::UpdateItem(Engine::GameObject& item) const {
  // Only aligners of the same axis can change the size measured here, so those of the other axis
  // are left out.
  for (auto* nested : item.GetComponents<LinearLayoutAlign>())
    if (nested->axis == axis && nested->IsActive()) nested->AlignLayout();
  if (auto* fitter = item.GetComponent<Engine::ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled()) {
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
  }
  if (auto* fitter = item.GetComponent<Engine::AspectRatioFitter>(); fitter && fitter->IsActiveAndEnabled()) {
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
  }
}

void LinearLayoutAlign::AlignLayout() {
  RectTransform* container = Rect();
  // Resizing the container or an item can call back into this method; the flag makes such a nested
  // call return at once. Each exit below must reset it, or the aligner would stay blocked.
  if (!container || aligning) return;
  aligning = true;
  // Cleared before the mode is looked at, so mode None also releases the properties driven by the
  // previous pass.
  m_Tracker.Clear();
  const Settings s = CurrentSettings();
  if (s.mode == Mode::None) {
    aligning = false;
    return;
  }
  const float anchor = s.forward ? 0.0f : 1.0f;
  const float sign = s.forward ? 1.0f : -1.0f;
  const DrivenTransformProperties driven =
      axis == 0 ? DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                      DrivenTransformProperties::PivotX | DrivenTransformProperties::AnchoredPositionX
                : DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY |
                      DrivenTransformProperties::PivotY | DrivenTransformProperties::AnchoredPositionY;
  const auto paddings = [this](const Engine::GameObject& item) {
    const auto* padding = item.GetComponent<LayoutElementPadding>();
    if (!padding) return Vector2(0, 0);  // (low, high)
    return axis == 0 ? Vector2(padding->PaddingLeft(), padding->PaddingRight())
                     : Vector2(padding->PaddingBottom(), padding->PaddingTop());
  };

  // Measure.
  std::vector<RectTransform*> items;
  float sum = 0;
  const std::vector<Engine::Transform*> children = container->Children();
  for (Engine::Transform* child : children) {
    auto* item = dynamic_cast<RectTransform*>(child);
    if (!item || !item->gameObject().ActiveSelf()) continue;
    items.push_back(item);
    if (Ignores(item->gameObject())) continue;
    m_Tracker.Add(this, item, driven);
    Vector2 anchorMin = item->AnchorMin(), anchorMax = item->AnchorMax(), pivot = item->Pivot();
    // With both anchors at one point the size delta equals the actual size along the axis, which
    // the sums below depend on.
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = anchor;
    item->SetAnchorMin(anchorMin);
    item->SetAnchorMax(anchorMax);
    item->SetPivot(pivot);
    // Has to come before the size is read, since a nested aligner or fitter may change it.
    UpdateItem(item->gameObject());
    const Vector2 pad = paddings(item->gameObject());
    sum += item->SizeDelta()[axis] + pad.x + pad.y;
  }
  const float n = static_cast<float>(items.size());

  // Start and gaps.
  const float startMargin = s.forward ? s.marginLow : s.marginHigh;
  // Positions count from the starting edge, so they run negative from the high edge: a margin of
  // 10 gives -10.
  float position = sign * startMargin;
  float gap = 0;
  const float extent = container->Size()[axis];
  if (s.mode == Mode::CoverWithBorders) {
    // With extent 100, margins of 10, a sum of 50 and two items, 30 units are free: three gaps of
    // 10 here, or one gap of 30 in Cover. Items too large for the container make the gap negative
    // and overlap.
    gap = (extent - s.marginLow - s.marginHigh - sum) / (n + 1);
    position += sign * gap;
  } else if (s.mode == Mode::Cover && items.size() > 1) {
    gap = (extent - s.marginLow - s.marginHigh - sum) / (n - 1);
  } else if (s.mode == Mode::Cover && items.size() == 1) {
    gap = (extent - sum) * 0.5f;
    position += sign * gap;
  }

  // Place.
  for (RectTransform* item : items) {
    float size = 0;
    if (!Ignores(item->gameObject())) {
      const Vector2 pad = paddings(item->gameObject());
      Vector2 placed = item->AnchoredPosition();
      // The pivot lies on the item's leading edge, so only the padding on that side shifts it; the
      // other side is added to the advance.
      placed[axis] = position + (s.forward ? pad.x : -pad.y);
      item->SetAnchoredPosition(placed);
      size = item->SizeDelta()[axis] + pad.x + pad.y;
    }
    position += sign * size + sign * gap;
  }

  // Content size.
  const float covered = sign * position - startMargin;
  float content = s.marginLow + covered + s.marginHigh;
  // With covered 50, a minimum of 80 and margins of 10, the content becomes 100 instead of 70.
  if (s.minSize > 0 && covered < s.minSize) content = s.marginLow + s.minSize + s.marginHigh;
  if (s.mode == Mode::ResizeToFit) {
    Vector2 size = container->SizeDelta();
    size[axis] = content;
    container->SetSizeDelta(size);
  }
  aligning = false;
}

void LinearLayoutAlign::Update() {
  RectTransform* container = Rect();
  if (!container) return;
  bool changed = false;
  std::map<const Engine::Object*, float> seen;
  for (Engine::Transform* child : container->Children()) {
    auto* item = dynamic_cast<RectTransform*>(child);
    if (!item) continue;
    const float size = item->Size()[axis];
    auto it = childSizes.find(item);
    // A child without a recorded size counts as changed, so the first frame with children starts a
    // pass.
    changed = changed || it == childSizes.end() || it->second != size;
    seen[item] = size;
  }
  if (!changed) return;
  // These sizes were taken before the pass, so a child that the pass itself resizes is noticed in
  // the next frame.
  childSizes = std::move(seen);
  UpdateLayout();
}

}  // namespace StageTools::UI
