#pragma once
// A point with double-precision coordinates (map pixels).
#include <string>

namespace StageTools::Map {

struct PointD {
  double x = 0;
  double y = 0;

  PointD() = default;
  PointD(double px, double py) : x(px), y(py) {}

  // "(" + x + ", " + y + ")" in the general number format.
  std::string ToString() const;

  bool operator==(const PointD& other) const { return x == other.x && y == other.y; }
  bool operator!=(const PointD& other) const { return !(*this == other); }
};

}  // namespace StageTools::Map
