#pragma once
// A colour as hue, saturation and brightness, each 0..1 (hue as a fraction of a full turn),
// with alpha.
#include <string>

#include "platform/math/Types.h"

namespace StageTools::Utils {

struct HsbColor {
  float h = 0, s = 0, b = 0, a = 1;

  HsbColor() = default;
  HsbColor(float hue, float saturation, float brightness, float alpha = 1.0f)
      : h(hue), s(saturation), b(brightness), a(alpha) {}
  explicit HsbColor(Engine::Color color);

  static HsbColor FromColor(Engine::Color color);
  // RGB channels clamped to 0..1; a hue beyond a full turn gives black.
  static Engine::Color ToColor(HsbColor hsbColor);
  Engine::Color ToColor() const { return ToColor(*this); }

  // Interpolation with t clamped to 0..1: hue along the shorter arc, saturation, brightness
  // and alpha linearly. A black end (brightness 0) takes hue and saturation from the other
  // end, and a grey end (saturation 0) takes its hue from the other end.
  static HsbColor Lerp(HsbColor a, HsbColor b, float t);

  // "H:" + h + " S:" + s + " B:" + b in the general number format; alpha is not shown.
  std::string ToString() const;

  bool operator==(const HsbColor&) const = default;
};

}  // namespace StageTools::Utils
