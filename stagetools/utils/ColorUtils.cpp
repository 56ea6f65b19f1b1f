/*
 * Converts between colours and hexadecimal RGB text and draws random colours. Parsing yields float
 * channels in 0..1, while formatting starts from integer channels. The random draws share one
 * generator that lives as long as the process.
 */
#include "stagetools/utils/ColorUtils.h"

#include <cstdio>
#include <random>

namespace StageTools::Utils {
namespace {

// Gives -1 for a character that is no hexadecimal digit; HexToColor tests for it before it
// combines a pair.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Seeded on the first call and then reused, so successive colours continue one sequence.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

std::optional<Engine::Color> ColorUtils::HexToColor(std::string_view hex) {
  if (hex.size() < 6) return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(hex[static_cast<std::size_t>(2 * i)]);
    const int low = HexDigit(hex[static_cast<std::size_t>(2 * i + 1)]);
    if (high < 0 || low < 0) return std::nullopt;
    // "fe" gives 15 * 16 + 14 = 254, stored as 254 / 255.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Engine::Color(channels[0], channels[1], channels[2], 1.0f);
}

std::string ColorUtils::ColorToHex(Engine::Color32 color) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", color.r, color.g, color.b);
  return buffer;
}

Engine::Color ColorUtils::RandomColor(bool randomAlpha) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::mt19937& generator = Generator();
  // Separate statements fix the order of the draws, which constructor arguments would leave
  // unspecified.
  const float r = unit(generator);
  const float g = unit(generator);
  const float b = unit(generator);
  return Engine::Color(r, g, b, randomAlpha ? unit(generator) : 1.0f);
}

}  // namespace StageTools::Utils
