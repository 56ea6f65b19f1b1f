#pragma once
// A point stored in a BSP tree. Subclass it to attach data to the point.
#include "platform/math/Types.h"

namespace StageTools::BSP {

class BSPPoint {
 public:
  explicit BSPPoint(Engine::Vector2 position) : Position(position) {}
  virtual ~BSPPoint() = default;

  Engine::Vector2 Position;
};

}  // namespace StageTools::BSP
