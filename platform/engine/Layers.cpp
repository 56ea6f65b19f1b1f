/*
 * Maps layer names to numbers and bit masks through one fixed table.
 */
#include "platform/engine/Layers.h"

#include <array>

namespace Engine {
namespace {
const std::array<std::string_view, 32>& Names() {
  // The index is the layer number, so the order must agree with the constants in Layers.h; slots
  // not listed are empty.
  static const std::array<std::string_view, 32> names = {
      "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Collider Model", "PuzzleModel"};
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Without this, "" would match the first unnamed layer, 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return "";
  return std::string(Names()[static_cast<std::size_t>(layer)]);
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    // "UI" and "Water" give 32 | 16 = 48.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace Engine
