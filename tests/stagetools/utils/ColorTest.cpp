/*
 * Pins down how colours turn into hex text and hue/saturation/brightness values and back, and how
 * two such values are blended. The RGB and HSB pairs run through both directions, so one table
 * guards the two conversions against drifting apart. Hue is a fraction of a full turn, not
 * degrees, which is why expected hues are written as degrees over 360. Results are compared
 * channel by channel with a small tolerance, because the divisions do not come out exact in float.
 */
#include <gtest/gtest.h>

#include "stagetools/utils/ColorUtils.h"
#include "stagetools/utils/HsbColor.h"

using namespace StageTools::Utils;
using Engine::Color;

namespace {

void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

void ExpectHsbNear(const HsbColor& actual, const HsbColor& expected) {
  EXPECT_NEAR(actual.h, expected.h, 1e-6f);
  EXPECT_NEAR(actual.s, expected.s, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

}  // namespace

TEST(ColorUtils, ConvertsHexText) {
  ExpectColorNear(*ColorUtils::HexToColor("feefce"), Color(254 / 255.0f, 239 / 255.0f, 206 / 255.0f, 1));
  ExpectColorNear(*ColorUtils::HexToColor("FDEECF"), *ColorUtils::HexToColor("fdeecf"));
  // Just the first six characters are read: ff becomes 255 and 80 becomes 128, and the rest is
  // ignored.
  ExpectColorNear(*ColorUtils::HexToColor("00ff80 and more"), Color(0, 1, 128 / 255.0f, 1));
  // Refused are texts under six characters and a non-hex character among the first six, including
  // a leading #, a space or a plus sign.
  for (const char* bad : {"", "fff", "feefc", "#feefce", "feefcg", " eefce", "fe efce", "+1ffff"}) {
    EXPECT_FALSE(ColorUtils::HexToColor(bad).has_value()) << bad;
  }
  // Alpha (17 here) is not written, and each channel takes two upper-case digits, so 10 gives 0A.
  EXPECT_EQ(ColorUtils::ColorToHex(Engine::Color32{254, 239, 206, 17}), "FEEFCE");
  EXPECT_EQ(ColorUtils::ColorToHex(Engine::Color32{0, 10, 255, 255}), "000AFF");
}

TEST(ColorUtils, RandomColorsStayInRange) {
  // The values are random, so ranges are checked over many draws instead of exact results.
  for (int i = 0; i < 100; ++i) {
    const Color opaque = ColorUtils::RandomColor(false);
    const Color any = ColorUtils::RandomColor(true);
    for (float channel : {opaque.r, opaque.g, opaque.b, any.r, any.g, any.b, any.a}) {
      EXPECT_GE(channel, 0.0f);
      EXPECT_LE(channel, 1.0f);
    }
    EXPECT_EQ(opaque.a, 1.0f);
  }
}

TEST(HsbColor, ConvertsFromAndToRgb) {
  // Example: for (1, 0, 0.5) red is largest and blue exceeds green by half the spread, so the hue
  // is 360 - 60 * 0.5 = 330 degrees. Greys have no hue and black no saturation either; both are
  // reported as 0.
  const std::pair<Color, HsbColor> pairs[] = {
      {Color(1, 0, 0, 0.5f), HsbColor(0, 1, 1, 0.5f)},
      {Color(0, 1, 1, 1), HsbColor(0.5f, 1, 1, 1)},
      {Color(0, 1, 0, 1), HsbColor(1 / 3.0f, 1, 1, 1)},
      {Color(0, 0, 0.5f, 1), HsbColor(2 / 3.0f, 1, 0.5f, 1)},
      {Color(1, 0, 0.5f, 1), HsbColor(330 / 360.0f, 1, 1, 1)},
      {Color(1, 0.5f, 0, 1), HsbColor(30 / 360.0f, 1, 1, 1)},
      {Color(0.25f, 0.25f, 0.25f, 1), HsbColor(0, 0, 0.25f, 1)},
      {Color(0, 0, 0, 0.3f), HsbColor(0, 0, 0, 0.3f)},
  };
  for (const auto& [rgb, hsb] : pairs) {
    ExpectHsbNear(HsbColor::FromColor(rgb), hsb);
    ExpectColorNear(hsb.ToColor(), rgb);
  }
  ExpectHsbNear(HsbColor(Color(1, 0, 0, 1)), HsbColor(0, 1, 1, 1));
  ExpectColorNear(HsbColor::ToColor(HsbColor(1.5f, 1, 1, 1)), Color(0, 0, 0, 1));  // beyond a full turn
  // Hue 1 still counts as a valid full turn and gives red, as hue 0 does.
  ExpectColorNear(HsbColor(1.0f, 1, 1, 1).ToColor(), Color(1, 0, 0, 1));
}

TEST(HsbColor, InterpolatesHueAlongTheShorterArc) {
  // 350° to 30° goes through 0°, not back through 180°; a full turn stays 360°.
  ExpectHsbNear(HsbColor::Lerp(HsbColor(350 / 360.0f, 1, 1), HsbColor(30 / 360.0f, 1, 1), 0.25f),
                HsbColor(1, 1, 1));
  // The arc is 40 degrees long: 350 + 0.375 * 40 = 365, which wraps to 5.
  ExpectHsbNear(HsbColor::Lerp(HsbColor(350 / 360.0f, 1, 1), HsbColor(30 / 360.0f, 1, 1), 0.375f),
                HsbColor(5 / 360.0f, 1, 1));
  ExpectHsbNear(HsbColor::Lerp(HsbColor(350 / 360.0f, 1, 1), HsbColor(30 / 360.0f, 1, 1), 0.5f),
                HsbColor(10 / 360.0f, 1, 1));
  // The same arc backwards: 30 - 0.75 * 40 = 0.
  ExpectHsbNear(HsbColor::Lerp(HsbColor(30 / 360.0f, 1, 1), HsbColor(350 / 360.0f, 1, 1), 0.75f),
                HsbColor(0, 1, 1));
  ExpectHsbNear(HsbColor::Lerp(HsbColor(0.1f, 0.2f, 0.4f, 0), HsbColor(0.3f, 0.6f, 0.8f, 1), 0.5f),
                HsbColor(0.2f, 0.4f, 0.6f, 0.5f));
  // t is clamped.
  ExpectHsbNear(HsbColor::Lerp(HsbColor(0.1f, 0.2f, 0.4f), HsbColor(0.3f, 0.6f, 0.8f), 2.0f), HsbColor(0.3f, 0.6f, 0.8f));
  ExpectHsbNear(HsbColor::Lerp(HsbColor(0.1f, 0.2f, 0.4f), HsbColor(0.3f, 0.6f, 0.8f), -1.0f), HsbColor(0.1f, 0.2f, 0.4f));
  // Black takes hue and saturation from the other end, grey only the hue.
  ExpectHsbNear(HsbColor::Lerp(HsbColor(0.9f, 0.1f, 0), HsbColor(0.3f, 0.6f, 0.8f), 0.5f), HsbColor(0.3f, 0.6f, 0.4f));
  // Brightness still blends, from 0.8 to 0 at half way giving 0.4, while hue and saturation stay
  // at the coloured end's 0.3 and 0.6.
  ExpectHsbNear(HsbColor::Lerp(HsbColor(0.3f, 0.6f, 0.8f), HsbColor(0.9f, 0.1f, 0), 0.5f), HsbColor(0.3f, 0.6f, 0.4f));
  // Saturation blends from 0 to 0.5, giving 0.25; the grey end's hue of 0.9 must not pull the
  // result.
  ExpectHsbNear(HsbColor::Lerp(HsbColor(0.9f, 0, 1), HsbColor(0.3f, 0.5f, 1), 0.5f), HsbColor(0.3f, 0.25f, 1));
  ExpectHsbNear(HsbColor::Lerp(HsbColor(0.3f, 0.5f, 1), HsbColor(0.9f, 0, 1), 0.5f), HsbColor(0.3f, 0.25f, 1));
}

TEST(HsbColor, ToStringLeavesAlphaOut) {
  EXPECT_EQ(HsbColor(0.5f, 0.25f, 1, 0.3f).ToString(), "H:0.5 S:0.25 B:1");
}
