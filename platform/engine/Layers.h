#pragma once
// Named layers of scene objects.
#include <string>
#include <string_view>

namespace Engine {

class Layers {
 public:
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int UI = 5;
  static constexpr int ColliderModel = 8;
  static constexpr int PuzzleModel = 9;

  // -1 for an unknown name; "" for an unnamed layer.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Mask of the named layers (unknown names are ignored).
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);
};

}  // namespace Engine
