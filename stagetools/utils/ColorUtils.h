#pragma once
// Colours to and from six-digit hexadecimal RGB text, and random colours.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Types.h"

namespace StageTools::Utils {

class ColorUtils {
 public:
  // The colour of the hexadecimal digit pairs at positions 0, 2 and 4 of hex (red, green,
  // blue; letter case free, no leading '#'; anything after them is ignored), alpha 1:
  // "feefce" gives (254, 239, 206) / 255. None when hex is shorter than six characters or
  // one of those six is not a hexadecimal digit.
  static std::optional<Engine::Color> HexToColor(std::string_view hex);

  // Red, green and blue as six upper-case hexadecimal digits: "FEEFCE". Alpha is left out.
  static std::string ColorToHex(Engine::Color32 color);

  // Red, green and blue uniformly random in 0..1; alpha too when randomAlpha, else 1.
  static Engine::Color RandomColor(bool randomAlpha);
};

}  // namespace StageTools::Utils
