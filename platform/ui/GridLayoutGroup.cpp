/*
 * Arranges the active child rectangles in rows of constraintCount equal cells, from the top left
 * corner. The setters mark the layout for a rebuild when a value really changes, and Place does
 * the work in two passes. The horizontal pass must come first, since it sets anchors, pivot and
 * size as well as x, while the vertical one sets only y.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::GridLayoutGroup, "GridLayoutGroup")

void GridLayoutGroup::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("cellSize", &GridLayoutGroup::cellSize);
  f.Add("spacing", &GridLayoutGroup::spacing);
  f.Add("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::SetCellSize(const Vector2& value) {
  if (value == cellSize) return;
  cellSize = value;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& value) {
  if (value == spacing) return;
  spacing = value;
  SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
  value = std::max(1, value);
  if (value == constraintCount) return;
  constraintCount = value;
  SetDirty();
}

void GridLayoutGroup::SetDirty() {
  if (!IsLive()) return;
  if (RectTransform* rect = RectTransformOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void GridLayoutGroup::OnDisable() {
  tracker.Clear();
  if (RectTransform* rect = RectTransformOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void GridLayoutGroup::Place(bool horizontal) {
  if (horizontal) tracker.Clear();
  // The field list reaches the member without the setter's clamp, and 0 would divide by zero
  // below.
  const int columns = std::max(1, constraintCount);
  int index = 0;
  for (Transform* child : transform().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !child->gameObject().ActiveSelf()) continue;
    // With 3 columns, index 4 is column 1, row 1; cells of 100 by 50 with spacing of 10 by 5 put
    // it at (110, -55). Skipped children take no index, so they leave no gap.
    const int column = index % columns, row = index / columns;
    ++index;
    if (horizontal) {
      tracker.Add(this, rect, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                                  DrivenTransformProperties::SizeDelta | DrivenTransformProperties::Pivot);
      rect->SetAnchorMin({0.0f, 1.0f});
      rect->SetAnchorMax({0.0f, 1.0f});
      rect->SetPivot({0.0f, 1.0f});
      rect->SetSizeDelta(cellSize);
      rect->SetAnchoredPosition({static_cast<float>(column) * (cellSize.x + spacing.x), rect->AnchoredPosition().y});
    } else {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, -static_cast<float>(row) * (cellSize.y + spacing.y)});
    }
  }
}

}  // namespace Engine
