#pragma once
// 2D rectangle from a corner (x, y) with width and height; y grows upwards, so (x, y) is the
// bottom-left corner for a positive size. Value class in namespace Engine. Setting one edge
// (SetXMin ... SetYMax) keeps the opposite edge. Contains and Overlaps accept rectangles with
// a negative width or height by using their edges in increasing order.
#include <algorithm>

#include "platform/math/Types.h"

namespace Engine {

class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
  }

  constexpr float X() const { return x; }
  void SetX(float value) { x = value; }
  constexpr float Y() const { return y; }
  void SetY(float value) { y = value; }
  constexpr float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  constexpr float Height() const { return height; }
  void SetHeight(float value) { height = value; }

  Vector2 Position() const { return {x, y}; }
  void SetPosition(const Vector2& value) {
    x = value.x;
    y = value.y;
  }
  Vector2 Size() const { return {width, height}; }
  void SetSize(const Vector2& value) {
    width = value.x;
    height = value.y;
  }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Moves the rectangle so that its centre is value; the size is kept.
  void SetCenter(const Vector2& value) {
    x = value.x - width * 0.5f;
    y = value.y - height * 0.5f;
  }
  Vector2 Min() const { return {XMin(), YMin()}; }
  Vector2 Max() const { return {XMax(), YMax()}; }

  constexpr float XMin() const { return x; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMin() const { return y; }
  constexpr float YMax() const { return y + height; }
  void SetXMin(float value) {
    width += x - value;
    x = value;
  }
  void SetXMax(float value) { width = value - x; }
  void SetYMin(float value) {
    height += y - value;
    y = value;
  }
  void SetYMax(float value) { height = value - y; }

  // Inside when the point lies at or after the lower edges and before the upper edges.
  bool Contains(const Vector2& point) const {
    return point.x >= std::min(XMin(), XMax()) && point.x < std::max(XMin(), XMax()) &&
           point.y >= std::min(YMin(), YMax()) && point.y < std::max(YMin(), YMax());
  }
  // Whether the two rectangles share an area (touching edges do not overlap).
  bool Overlaps(const Rect& other) const {
    return std::max(XMin(), XMax()) > std::min(other.XMin(), other.XMax()) &&
           std::min(XMin(), XMax()) < std::max(other.XMin(), other.XMax()) &&
           std::max(YMin(), YMax()) > std::min(other.YMin(), other.YMax()) &&
           std::min(YMin(), YMax()) < std::max(other.YMin(), other.YMax());
  }

  bool operator==(const Rect&) const = default;

 private:
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

}  // namespace Engine
