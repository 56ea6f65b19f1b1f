#pragma once
// Clips the graphics of its object and its descendants to its rectangle: the renderer
// scissors them to ClipRect, and pointer positions outside it do not hit them (a scroll
// view's viewport carries one).
#include <optional>

#include "platform/engine/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Types.h"

namespace Engine {

class GameObject;

class RectMask2D : public Component {
 public:
  // The screen rectangle of the mask.
  Rect ScreenRect() const;
  // The intersection of the live masks on the object and its ancestors; none when unclipped.
  static std::optional<Rect> ClipRect(const GameObject& object);
  static bool IsVisibleAt(const GameObject& object, const Vector2& screenPoint);
};

}  // namespace Engine
