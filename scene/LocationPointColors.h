#pragma once
// The colours of a location-point label by what tapping it does: open content (red), fly to
// another view (blue) or start a game (green).
#include "platform/math/Types.h"

namespace Game {

struct LocationPointColors {
  enum class Kind { Content, Navigation, Game };
  Engine::Color panel;
  Engine::Color line;
  Engine::Color anchor;

  static LocationPointColors Of(Kind kind) {
    const auto rgb = [](int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (kind) {
      case Kind::Navigation: return {rgb(105, 170, 234), rgb(74, 141, 207), rgb(42, 111, 168)};
      case Kind::Game: return {rgb(151, 200, 99), rgb(110, 166, 58), rgb(66, 115, 22)};
      case Kind::Content: break;
    }
    return {rgb(234, 106, 105), rgb(207, 74, 93), rgb(168, 42, 56)};
  }
};

}  // namespace Game
