/*
 * Converts colours between RGB and hue, saturation and brightness, and blends them in the second
 * form. Hue is stored as a fraction of a turn and becomes degrees only for the sector arithmetic
 * and the angle blend. FromColor gives black and grey a hue of 0 that carries no meaning, which is
 * why Lerp treats those ends separately instead of blending towards red.
 */
#include "stagetools/utils/HsbColor.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtils.h"
#include "stagetools/utils/NumberFormat.h"

namespace StageTools::Utils {
namespace {

// Whole turns added or taken away until the angle lies in 0..360.
float IntoFullTurn(float degrees) {
  // Rounding up picks the number of turns: -30 gets one and becomes 330, 725 loses two and becomes
  // 5. Exactly 360 stays, and 720 also ends at 360 rather than 0.
  if (degrees < 0.0f) return degrees + 360.0f * std::ceil(-degrees / 360.0f);
  if (degrees > 360.0f) return degrees - 360.0f * std::ceil((degrees - 360.0f) / 360.0f);
  return degrees;
}

}  // namespace

HsbColor::HsbColor(Engine::Color color) : HsbColor(FromColor(color)) {}

HsbColor HsbColor::FromColor(Engine::Color color) {
  const float max = std::max({color.r, color.g, color.b});
  // Leaving early for black also keeps range / max below from dividing by zero.
  if (max <= 0.0f) return HsbColor(0.0f, 0.0f, 0.0f, color.a);
  const float min = std::min({color.r, color.g, color.b});
  const float range = max - min;
  float hue = 0.0f;
  if (max > min) {
    // Hue is measured from the strongest channel, with red at 0, green at 120 and blue at 240
    // degrees. Green wins a tie, so yellow (1, 1, 0) gives (0 - 1) / 1 * 60 + 120 = 60.
    if (color.g == max) {
      hue = (color.b - color.r) / range * 60.0f + 120.0f;
    } else if (color.b == max) {
      hue = (color.r - color.g) / range * 60.0f + 240.0f;
    } else {
      hue = (color.g - color.b) / range * 60.0f;
      // Between magenta and red the quotient is negative: (1, 0, 0.5) gives -30, moved to 330.
      if (color.b > color.g) hue += 360.0f;
    }
    if (hue < 0.0f) hue += 360.0f;
  }
  return HsbColor(hue * (1.0f / 360.0f), range / max, max, color.a);
}

Engine::Color HsbColor::ToColor(HsbColor c) {
  float red = c.b, green = c.b, blue = c.b;
  // With no saturation the channels all stay at the brightness, whatever the hue.
  if (c.s != 0.0f) {
    const float max = c.b;
    const float dif = c.b * c.s;
    const float min = max - dif;
    const float hue = c.h * 360.0f;
    // In each sixth of the turn one channel stays at max, one at min and the third moves linearly
    // between them. Hue 90 with full saturation and brightness gives red 0 - (90 - 120) * 1 / 60 =
    // 0.5, green 1, blue 0.
    if (hue < 60.0f) {
      red = max, green = min + hue * dif / 60.0f, blue = min;
    } else if (hue < 120.0f) {
      red = min - (hue - 120.0f) * dif / 60.0f, green = max, blue = min;
    } else if (hue < 180.0f) {
      red = min, green = max, blue = min + (hue - 120.0f) * dif / 60.0f;
    } else if (hue < 240.0f) {
      red = min, green = min - (hue - 240.0f) * dif / 60.0f, blue = max;
    } else if (hue < 300.0f) {
      red = min + (hue - 240.0f) * dif / 60.0f, green = min, blue = max;
    } else if (hue <= 360.0f) {
      // A hue of exactly 360 belongs here, so h = 1 gives the same red as h = 0.
      red = max, green = min, blue = min - (hue - 360.0f) * dif / 60.0f;
    } else {
      red = green = blue = 0.0f;
    }
  }
  return Engine::Color(Engine::Clamp01(red), Engine::Clamp01(green), Engine::Clamp01(blue), c.a);
}

HsbColor HsbColor::Lerp(HsbColor a, HsbColor b, float t) {
  float hue, saturation;
  // Blending the zero hue and saturation of a black end would tint and wash out the colours in
  // between; this way a fade from or to black changes only brightness and alpha.
  if (a.b == 0.0f) {
    hue = b.h, saturation = b.s;
  } else if (b.b == 0.0f) {
    hue = a.h, saturation = a.s;
  } else {
    saturation = Engine::Lerp(a.s, b.s, t);
    // The blended angle is brought back into one turn before the division, because ToColor answers
    // a hue above a full turn with black.
    if (a.s == 0.0f) hue = b.h;
    else if (b.s == 0.0f) hue = a.h;
    else hue = IntoFullTurn(Engine::LerpAngle(a.h * 360.0f, b.h * 360.0f, t)) / 360.0f;
  }
  return HsbColor(hue, saturation, Engine::Lerp(a.b, b.b, t), Engine::Lerp(a.a, b.a, t));
}

std::string HsbColor::ToString() const {
  return "H:" + FormatGeneral(h) + " S:" + FormatGeneral(s) + " B:" + FormatGeneral(b);
}

}  // namespace StageTools::Utils
