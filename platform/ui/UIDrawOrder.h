#pragma once
// The order in which canvases and their graphics are drawn, and the UI ray cast built on it.
// Canvases are drawn by render order (lower first; equal orders in the order the canvases
// were enabled); a nested canvas with overrideSorting is drawn as a canvas of its own, any
// other nested canvas inside its parent. Inside a canvas graphics are drawn in hierarchy
// order (depth-first, children in sibling order, an object's components in order), so later
// siblings are on top. Inactive objects and objects under a disabled canvas are not drawn.
#include <vector>

#include "platform/ui/EventData.h"

namespace Engine {

class Canvas;
class Graphic;
class World;

struct CanvasDrawList {
  Canvas* canvas = nullptr;
  int renderOrder = 0;
  std::vector<Graphic*> graphics;
};

class UIDrawOrder {
 public:
  static std::vector<CanvasDrawList> Collect(World& world);
  // The same into lists, keeping the storage of the lists it had.
  static void Collect(World& world, std::vector<CanvasDrawList>& lists);
  // Every ray-cast target under the screen position, topmost first: live graphics with
  // raycastTarget on screen-space canvases, whose Raycast accepts the point and whose canvas
  // groups block ray casts.
  static std::vector<RaycastResult> Raycast(World& world, const Vector2& screenPosition);
};

}  // namespace Engine
