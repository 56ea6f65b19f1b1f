/*
 * Checks the conversions between hex text, float colours and byte colours, and the blending of two
 * colours. Text is parsed into an optional colour and printed back as six upper-case digits
 * without alpha, so a round trip does not carry alpha.
 */
#include <gtest/gtest.h>

#include "platform/math/ColorUtils.h"

using namespace Engine;

TEST(ColorUtils, HexRoundTrip) {
  std::optional<Color> cream = HexToColor("feefce");
  ASSERT_TRUE(cream);
  EXPECT_FLOAT_EQ(cream->r, 254 / 255.0f);
  EXPECT_FLOAT_EQ(cream->g, 239 / 255.0f);
  EXPECT_FLOAT_EQ(cream->b, 206 / 255.0f);
  EXPECT_EQ(cream->a, 1.0f);
  EXPECT_EQ(ColorToHex(*cream), "FEEFCE");
  EXPECT_EQ(ColorToHex(*HexToColor("483733")), "483733");
  EXPECT_EQ(HexToColor32("00fF80"), (Color32{0, 255, 128, 255}));
  EXPECT_EQ(ColorToHex(Color32{1, 2, 171, 0}), "0102AB");
}

TEST(ColorUtils, MalformedHexGivesNoColour) {
  for (const char* text : {"", "feefc", "#feefce", "feefcg", "feefce00", " feefc"})
    EXPECT_FALSE(HexToColor(text)) << '"' << text << '"';
}

TEST(ColorUtils, FloatChannelsClampAndRoundToBytes) {
  for (int byte = 0; byte < 256; ++byte) {
    auto value = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(ChannelToByte(ByteToChannel(value)), value);
  }
  // 0.5 * 255 = 127.5 goes up to 128 and 0.2 * 255 gives 51.
  EXPECT_EQ(ToColor32(Color(-0.5f, 1.5f, 0.5f, 0.2f)), (Color32{0, 255, 128, 51}));
  // 0.4999 * 255 = 127.47 and 0.5001 * 255 = 127.53, one on either side of the rounding step.
  EXPECT_EQ(ChannelToByte(0.4999f), 127);
  EXPECT_EQ(ChannelToByte(0.5001f), 128);
}

TEST(ColorUtils, LerpClampsItsFactor) {
  Color a(0, 0.5f, 1, 1), b(1, 0.5f, 0, 0);
  EXPECT_EQ(Lerp(a, b, 0.25f), Color(0.25f, 0.5f, 0.75f, 0.75f));
  EXPECT_EQ(Lerp(a, b, 4.0f), b);
  EXPECT_EQ(LerpUnclamped(a, b, -1.0f), Color(-1, 0.5f, 2, 2));
}
