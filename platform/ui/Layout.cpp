/*
 * Measures and applies UI layout one axis at a time, and decides which rectangle a change has to
 * be rebuilt from. MarkLayoutForRebuild climbs to a layout root and queues it in the world's
 * UIModule, while ForceRebuildLayoutImmediate runs CalculateInputs and then ApplyLayout, first for
 * the horizontal axis and then for the vertical. Both walks look up the components of a rectangle
 * through Live, and LayoutUtility answers size queries with the same filter. The module's
 * rebuilding flag ties the two entry points together: marks made while it is set are dropped.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"

namespace Engine {
namespace {

// T may be an interface that doesn't derive from Component, because the dynamic_cast looks across
// the whole object. The pointers are borrowed and keep the component order.
template <class T>
std::vector<T*> Live(const RectTransform& rect) {
  std::vector<T*> out;
  for (const auto& c : rect.gameObject().Components())
    if (c && c->IsLive() && c->IsActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

std::vector<RectTransform*> ChildRects(const RectTransform& rect) {
  std::vector<RectTransform*> out;
  for (Transform* child : rect.Children())
    if (auto* r = dynamic_cast<RectTransform*>(child)) out.push_back(r);
  return out;
}

void CalculateInputs(RectTransform& rect, bool horizontal) {
  const auto elements = Live<ILayoutElement>(rect);
  // Below an object without elements or groups, children are layout roots of their own.
  if (elements.empty() && Live<ILayoutGroup>(rect).empty()) return;
  for (RectTransform* child : ChildRects(rect)) CalculateInputs(*child, horizontal);
  for (ILayoutElement* e : elements) {
    if (horizontal) e->CalculateLayoutInputHorizontal();
    else e->CalculateLayoutInputVertical();
  }
}

void ApplyLayout(RectTransform& rect, bool horizontal) {
  const auto controllers = Live<ILayoutController>(rect);
  // A rectangle without a controller ends the walk, so controllers further down are not reached
  // from here.
  if (controllers.empty()) return;
  const auto apply = [horizontal](ILayoutController* c) {
    if (horizontal) c->SetLayoutHorizontal();
    else c->SetLayoutVertical();
  };
  // Self controllers settle this rectangle's own size first, so the groups then arrange the
  // children within that size.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
  for (RectTransform* child : ChildRects(rect)) ApplyLayout(*child, horizontal);
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property, float fallback) {
  float value = fallback;
  // Starts below ordinary priorities, so the first non-negative answer replaces the fallback even
  // when it is smaller. A negative answer is skipped without raising the priority: 30 at priority
  // 0, -1 at priority 1 and 50 at priority 0 give 50.
  int priority = -1000000;
  for (const ILayoutElement* e : Live<ILayoutElement>(rect)) {
    const float v = property(*e);
    if (v < 0) continue;
    if (e->LayoutPriority() > priority) {
      priority = e->LayoutPriority();
      value = v;
    } else if (e->LayoutPriority() == priority && v > value) {
      value = v;
    }
  }
  return value;
}

float LayoutUtility::GetMinWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  return std::max(GetMinWidth(rect), GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
}
float LayoutUtility::GetMinHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return std::max(GetMinHeight(rect),
                  GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  UIModule& ui = UIModule::Of(rect.gameObject().world());
  // The setters used by a running layout pass may mark rectangles again; dropping those marks
  // keeps a rebuild from queueing the next one.
  if (ui.RebuildingLayout() || rect.gameObject().IsAsset()) return;
  RectTransform* root = &rect;
  for (RectTransform* parent = root->ParentRectTransform(); parent && !Live<ILayoutGroup>(*parent).empty();
       parent = parent->ParentRectTransform())
    root = parent;
  if (root == &rect && Live<ILayoutController>(rect).empty()) return;
  ui.QueueLayout(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  UIModule& ui = UIModule::Of(rect.gameObject().world());
  // Restored at the end, so a nested call doesn't clear the flag of the rebuild around it.
  const bool wasRebuilding = ui.RebuildingLayout();
  ui.SetRebuildingLayout(true);
  // Layout callbacks may destroy the rectangle, so this is checked before each step.
  Ref<RectTransform> alive(&rect);
  for (bool horizontal : {true, false}) {
    if (alive) CalculateInputs(rect, horizontal);
    if (alive) ApplyLayout(rect, horizontal);
  }
  ui.SetRebuildingLayout(wasRebuilding);
}

}  // namespace Engine
