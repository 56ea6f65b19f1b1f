/*
 * Builds one draw list per canvas that sorts on its own, by walking the object tree under it, then
 * puts the lists in render order. The ray cast walks the same lists backwards, so what is drawn
 * last is hit first. The lists hold plain pointers to canvases and graphics, so they are good only
 * while those objects exist.
 */
#include "platform/ui/UIDrawOrder.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIModule.h"

namespace Engine {
namespace {

bool StartsOwnList(const Canvas& canvas) { return canvas.IsRootCanvas() || canvas.OverrideSorting(); }

// Appends before descending, so a parent's graphics lie beneath those of its children. Another
// canvas found on the object ends the walk of that whole branch, unless it is live and shares the
// owner's list.
void Gather(const GameObject& object, const Canvas& owner, std::vector<Graphic*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& c : object.Components()) {
    auto* canvas = dynamic_cast<const Canvas*>(c.get());
    // The walk starts on the owner's own object, so the owner must be passed over here or its list
    // would stay empty.
    if (!canvas || canvas == &owner) continue;
    if (!canvas->IsLive() || StartsOwnList(*canvas)) return;  // not drawn, or drawn on its own
  }
  for (const auto& c : object.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsLive() && g->IsActiveAndEnabled()) out.push_back(g);
  for (const Transform* child : object.transform().Children()) Gather(child->gameObject(), owner, out);
}

}  // namespace

std::vector<CanvasDrawList> UIDrawOrder::Collect(World& world) {
  std::vector<CanvasDrawList> lists;
  Collect(world, lists);
  return lists;
}

void UIDrawOrder::Collect(World& world, std::vector<CanvasDrawList>& lists) {
  std::size_t used = 0;
  for (Canvas* canvas : UIModule::Of(world).Canvases()) {
    if (!canvas->IsActiveAndEnabled() || !StartsOwnList(*canvas)) continue;
    // Lists from an earlier call are refilled in place; clearing the graphics keeps their
    // capacity.
    if (used == lists.size()) lists.emplace_back();
    CanvasDrawList& list = lists[used++];
    list.canvas = canvas;
    list.renderOrder = canvas->RenderOrder();
    list.graphics.clear();
    Gather(canvas->gameObject(), *canvas, list.graphics);
  }
  // Surplus lists of an earlier call must go before the sort, which would mix their old entries
  // in.
  lists.resize(used);
  // A stable insertion sort: few lists, and no buffer from the heap as std::stable_sort takes.
  for (std::size_t i = 1; i < lists.size(); ++i)
    for (std::size_t j = i; j > 0 && lists[j - 1].renderOrder > lists[j].renderOrder; --j) std::swap(lists[j - 1], lists[j]);
}

std::vector<RaycastResult> UIDrawOrder::Raycast(World& world, const Vector2& screenPosition) {
  const auto lists = Collect(world);
  int depth = 0;
  for (const auto& list : lists) depth += static_cast<int>(list.graphics.size());
  std::vector<RaycastResult> hits;
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    const bool screenSpace = list->canvas->RootCanvas()->RenderMode() != CanvasRenderMode::WorldSpace;
    for (auto it = list->graphics.rbegin(); it != list->graphics.rend(); ++it) {
      // Counted down before the filter, so depth is the graphic's place in the whole draw order:
      // with lists of 3 and 2 graphics the topmost gets 4 and the bottom one 0, even if others are
      // skipped.
      --depth;
      Graphic* g = *it;
      if (!screenSpace || !g->RaycastTarget() || !g->Raycast(screenPosition) ||
          !CanvasGroup::AllowsRaycasts(g->gameObject()))
        continue;
      RaycastResult hit;
      hit.gameObject = &g->gameObject();
      hit.graphic = g;
      hit.sortingOrder = list->renderOrder;
      hit.depth = depth;
      hit.screenPosition = screenPosition;
      hits.push_back(hit);
    }
  }
  return hits;
}

}  // namespace Engine
