#pragma once
// A closed range for the angles, distances and ground coordinates of the camera controls;
// the controls hold it optionally (std::optional<Limit>: none = unlimited).
#include <algorithm>

namespace Game {

class Limit {
 public:
  Limit(float min, float max) : min(min), max(max) {}
  float Min() const { return min; }
  float Max() const { return max; }
  // Below Min gives Min, above Max gives Max.
  float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }

 private:
  float min;
  float max;
};

}  // namespace Game
