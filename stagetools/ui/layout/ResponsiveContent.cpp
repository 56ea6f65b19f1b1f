/*
 * Turns a change of the content's size into new sizes and positions for its child views. A
 * comparison in Update triggers UpdateLayout, which in the grid filters the listed children to the
 * active ones, tries the possible column counts and hands the winning tile size and the positions
 * to the children through SetSize and SetPosition. RecalculateLayout reads visibleChilds, so
 * UpdateLayout must fill that list first.
 */
#include "stagetools/ui/layout/ResponsiveContent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/math/MathUtils.h"

namespace StageTools::UI {

using Engine::Vector2;

PROUD_REGISTER_COMPONENT(StageTools::UI::ResponsiveChildView, "ResponsiveChildView")
PROUD_REGISTER_COMPONENT(StageTools::UI::ResponsiveScalableChildView, "ResponsiveScalableChildView")
PROUD_REGISTER_COMPONENT(StageTools::UI::ResponsiveChildControlContent, "ResponsiveChildControlContent")
PROUD_REGISTER_COMPONENT(StageTools::UI::ResponsiveGridContent, "ResponsiveGridContent")

void ResponsiveContent::Update() {
  Engine::RectTransform* rect = RectTransform();
  // rtSize starts at (0, 0) and Start does not set it, so the first Update with a non-zero size
  // lays out once more.
  if (!rect || rect->Size() == rtSize) return;
  rtSize = rect->Size();
  UpdateLayout();
}

Vector2 ResponsiveChildView::Position() { return RectTransform()->AnchoredPosition(); }
void ResponsiveChildView::SetPosition(const Vector2& value) { RectTransform()->SetAnchoredPosition(value); }
Vector2 ResponsiveChildView::Size() { return RectTransform()->SizeDelta(); }
void ResponsiveChildView::SetSize(const Vector2& value) { RectTransform()->SetSizeDelta(value); }

void ResponsiveScalableChildView::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("width", &ResponsiveScalableChildView::width);
  f.Add("height", &ResponsiveScalableChildView::height);
}

void ResponsiveScalableChildView::SetSize(const Vector2& value) {
  Engine::RectTransform* rect = RectTransform();
  // With a design of 100 x 50, a request for 80 x 60 gives a size delta of 100 x 60 and a scale of
  // (0.8, 1), so the child still covers 80 x 60. A design value of 0 leaves its axis unscaled for
  // requests of zero or more, which also avoids a division by zero.
  rect->SetSizeDelta({std::max(value.x, width), std::max(value.y, height)});
  rect->SetLocalScale({value.x < width ? value.x / width : 1.0f, value.y < height ? value.y / height : 1.0f, 1.0f});
}

void ResponsiveChildControlContent::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("initChilds", &ResponsiveChildControlContent::initChilds);
}

void ResponsiveChildControlContent::Awake() {
  // Layout is held back for the single children; Start runs it once for the whole list.
  for (const auto& child : initChilds)
    if (child) AddChild(child.Get(), false);
}

void ResponsiveChildControlContent::AddChild(ResponsiveChildView* child, bool updateLayout) {
  if (!child) return;
  if (!childs) childs.emplace();
  Engine::RectTransform* rect = child->RectTransform();
  if (rect->Parent() != &transform()) rect->SetParent(&transform(), false);
  // Coinciding anchors make the size delta the real size, and the top-left pivot makes the
  // anchored position the offset between the top-left corners of content and child. The grid's
  // coordinates rely on both.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  childs->emplace_back(child);
  if (updateLayout) UpdateLayout();
}

// Drops the entries that refer to this child and lays out again even if there were none; the child
// keeps its parent and its last placement.
void ResponsiveChildControlContent::RemoveChild(ResponsiveChildView* child) {
  if (childs)
    childs->erase(std::remove_if(childs->begin(), childs->end(),
                                 [child](const Engine::Ref<ResponsiveChildView>& c) { return c.Get() == child; }),
                  childs->end());
  UpdateLayout();
}

void ResponsiveGridContent::DeclareFields(Engine::FieldList& f) {
  ResponsiveChildControlContent::DeclareFields(f);
  f.Add("aspectRatio", &ResponsiveGridContent::aspectRatio);
  f.Add("leftBorder", &ResponsiveGridContent::leftBorder);
  f.Add("rightBorder", &ResponsiveGridContent::rightBorder);
  f.Add("topBorder", &ResponsiveGridContent::topBorder);
  f.Add("bottomBorder", &ResponsiveGridContent::bottomBorder);
  f.Add("horizontalSpacing", &ResponsiveGridContent::horizontalSpacing);
  f.Add("verticalSpacing", &ResponsiveGridContent::verticalSpacing);
  f.Add("maxWidth", &ResponsiveGridContent::maxWidth);
  f.Add("maxHeight", &ResponsiveGridContent::maxHeight);
  f.Add("childMaxWidth", &ResponsiveGridContent::childMaxWidth);
  f.Add("childMaxHeight", &ResponsiveGridContent::childMaxHeight);
}

float ResponsiveGridContent::CalculateTotalArea(float w, float h, int rows, int cols, float& tileWidth,
                                                float& tileHeight) const {
  // There is one gap fewer than there are columns: a width of 320 with 3 columns and a spacing of
  // 10 leaves (320 - 20) / 3 = 100 per cell.
  const float cellWidth = (w - horizontalSpacing * static_cast<float>(cols - 1)) / static_cast<float>(cols);
  const float cellHeight = (h - verticalSpacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  // The tighter side of the cell decides. Ratio 0.5 in a cell of 100 x 40 gives width min(100, 80)
  // = 80 and height 40; ratio 2 in a cell of 30 x 100 gives height min(60, 100) = 60 and width 30.
  if (aspectRatio < 1) {
    tileWidth = std::min(cellWidth, cellHeight / aspectRatio);
    tileHeight = tileWidth * aspectRatio;
  } else {
    tileHeight = std::min(aspectRatio * cellWidth, cellHeight);
    tileWidth = tileHeight / aspectRatio;
  }
  return tileWidth * tileHeight;
}

ResponsiveGridContent::GridLayout ResponsiveGridContent::RecalculateLayout() {
  GridLayout g;
  const Vector2 size = RectTransform()->Size();
  float w = size.x, h = size.y;
  // The limits apply before the borders come off: a width of 800 limited to 500 with borders of 20
  // leaves 460 for tiles.
  if (maxWidth > 0 && w > maxWidth) w = maxWidth;
  if (maxHeight > 0 && h > maxHeight) h = maxHeight;
  w -= leftBorder + rightBorder;
  h -= topBorder + bottomBorder;
  const int n = static_cast<int>(visibleChilds.size());
  float best = 0;
  for (int cols = 1; cols <= n; ++cols) {
    // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows, the last one partly
    // filled.
    const int rows = (n + cols - 1) / cols;
    float tileWidth = 0, tileHeight = 0;
    const float area = CalculateTotalArea(w, h, rows, cols, tileWidth, tileHeight);
    // One column is accepted whatever its area, so cols is at least 1 when there are children;
    // UpdateLayout divides by it. The strict comparison keeps the smaller column count on a tie.
    if (cols == 1 || area > best) {
      best = area;
      g.rows = rows;
      g.cols = cols;
      g.tileWidth = tileWidth;
      g.tileHeight = tileHeight;
    }
  }
  g.tileWidth = Engine::Round(g.tileWidth);
  g.tileHeight = Engine::Round(g.tileHeight);
  // Limits come after rounding, so a fractional limit is used as it is. The axes are limited
  // separately, so a limited tile may leave the aspect ratio.
  if (childMaxWidth > 0) g.tileWidth = std::min(g.tileWidth, childMaxWidth);
  if (childMaxHeight > 0) g.tileHeight = std::min(g.tileHeight, childMaxHeight);
  const float cols = static_cast<float>(g.cols), rows = static_cast<float>(g.rows);
  // Half of the unused space goes before the first tile: 300 wide with two tiles of 100 and a
  // spacing of 20 leaves 80, so the row starts 40 after the left border. Y is negated because the
  // tiles go down from the top edge.
  g.startX = Engine::Round(leftBorder + (w - (g.tileWidth * cols + horizontalSpacing * (cols - 1))) * 0.5f);
  g.startY = -Engine::Round(topBorder + (h - (g.tileHeight * rows + verticalSpacing * (rows - 1))) * 0.5f);
  g.stepX = Engine::Round(g.tileWidth + horizontalSpacing);
  g.stepY = -Engine::Round(g.tileHeight + verticalSpacing);
  return g;
}

void ResponsiveGridContent::UpdateLayout() {
  if (!childs) return;
  visibleChilds.clear();
  // Inactive children are passed over and leave no empty cell.
  for (const auto& child : *childs)
    if (child && child->gameObject().ActiveSelf()) visibleChilds.push_back(child);
  if (visibleChilds.empty()) return;
  const GridLayout g = RecalculateLayout();
  for (std::size_t k = 0; k < visibleChilds.size(); ++k) {
    // Cells fill row by row: with 3 columns, k = 4 lands in column 1 of row 1, both counted from
    // 0.
    const float column = static_cast<float>(static_cast<int>(k) % g.cols);
    const float row = static_cast<float>(static_cast<int>(k) / g.cols);
    visibleChilds[k]->SetSize({g.tileWidth, g.tileHeight});
    visibleChilds[k]->SetPosition({g.startX + g.stepX * column, g.startY + g.stepY * row});
  }
}

}  // namespace StageTools::UI
