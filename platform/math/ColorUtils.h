#pragma once
// Colour helpers. Free functions in namespace Engine. Float channels run 0..1, byte channels
// 0..255: float to byte clamps to 0..1 and rounds to the nearest byte (ties to even), byte to
// float divides by 255, so byte -> float -> byte gives the same byte back.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/MathUtils.h"
#include "platform/math/Types.h"

namespace Engine {

inline Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}
inline Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

inline std::uint8_t ChannelToByte(float channel) {
  return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f));
}
inline float ByteToChannel(std::uint8_t channel) { return channel / 255.0f; }

inline Color32 ToColor32(const Color& c) {
  return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)};
}
inline Color ToColor(const Color32& c) {
  return {ByteToChannel(c.r), ByteToChannel(c.g), ByteToChannel(c.b), ByteToChannel(c.a)};
}

// Exactly six hexadecimal digits "RRGGBB", either letter case, no '#'; alpha is opaque.
// Anything else gives no colour.
std::optional<Color32> HexToColor32(std::string_view hex);
std::optional<Color> HexToColor(std::string_view hex);

// Six upper-case hexadecimal digits of red, green and blue; alpha is left out.
std::string ColorToHex(const Color32& color);
inline std::string ColorToHex(const Color& color) { return ColorToHex(ToColor32(color)); }

}  // namespace Engine
