/*
 * Converts between six-digit hex text and colours; the float parser delegates to the byte parser,
 * so both reject the same input.
 */
#include "platform/math/ColorUtils.h"

namespace Engine {

namespace {

// Gives -1 for a non-digit, so callers must check before combining digits.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color32> HexToColor32(std::string_view hex) {
  if (hex.size() != 6) return std::nullopt;
  std::uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    int high = HexDigitValue(hex[2 * i]), low = HexDigitValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // At most 15 * 16 + 15 = 255, so the cast loses nothing.
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Color32{channels[0], channels[1], channels[2], 255};
}

std::optional<Color> HexToColor(std::string_view hex) {
  std::optional<Color32> bytes = HexToColor32(hex);
  if (!bytes) return std::nullopt;
  return ToColor(*bytes);
}

std::string ColorToHex(const Color32& color) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (std::uint8_t channel : {color.r, color.g, color.b}) {
    // High nibble first: 200 (0xC8) appends 'C', then '8'.
    hex += digits[channel >> 4];
    hex += digits[channel & 0xF];
  }
  return hex;
}

}  // namespace Engine
