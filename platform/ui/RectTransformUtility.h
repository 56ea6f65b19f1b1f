#pragma once
// Conversions between screen pixels and UI rectangles of screen-space canvases, whose world
// space is screen pixels: a screen point is the ray through (x, y) along +z.
#include "platform/math/Rect.h"
#include "platform/math/Types.h"

namespace Engine {

class RectTransform;

class RectTransformUtility {
 public:
  // The point of the rectangle's plane under the screen point, in its local space; false when
  // the plane is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
  static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return {worldPoint.x, worldPoint.y}; }
  // The screen bounds of the rectangle's world corners.
  static Rect ScreenRect(const RectTransform& rect);
};

}  // namespace Engine
