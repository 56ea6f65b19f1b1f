/*
 * Fixes the exact text that numbers and time spans are formatted to, and which texts the parsers
 * accept. Formatting cases sit in one table of calls and expected strings; separate tests feed the
 * general format back into the parsers and probe the parsers with good and bad input. The two
 * halves depend on each other: whatever the general format writes for the finite values tested,
 * exponent forms included, must parse back to the identical value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "stagetools/utils/NumberFormat.h"
#include "stagetools/utils/NumberParse.h"

using namespace StageTools::Utils;

namespace {

// Holds the call rather than its result, so one table can mix formatters and their int, float and
// double overloads.
struct FormatCase {
  std::function<std::string()> format;
  std::string expected;
};

// Time spans are counted in ticks, so whole seconds are scaled before they reach the formatter.
std::int64_t Seconds(std::int64_t s) { return s * TicksPerSecond; }

// The no-break space U+00A0 as its two UTF-8 bytes; expected strings with an ordinary space would
// not match.
const std::string Nbsp = "\xC2\xA0";

}  // namespace

// The general format switches to an exponent by size: floats from 1E+09, doubles from 1E+15, and
// small values at 1E-05, while 0.0001 stays plain. Negative zero loses its sign. Minutes wrap at
// the hour, so 61:05 shows as 1:05, and in a negative span both parts carry the sign, as in
// -1:-05.
TEST(NumberFormat, FormatsEveryVariant) {
  const float inf = std::numeric_limits<float>::infinity();
  // Grouped floats are first cut to 7 significant digits and doubles to 15, then rounded to an
  // integer. So 0.49999997f becomes 0.5 and then 1, and 10000005 becomes 10000010. Integers skip
  // that cut and keep every digit, down to the smallest int32.
  const FormatCase cases[] = {
      // Czech grouped integers, halves away from zero.
      {[] { return FormatCsGrouped(0); }, "0"},
      {[] { return FormatCsGrouped(999); }, "999"},
      {[] { return FormatCsGrouped(1000); }, "1" + Nbsp + "000"},
      {[] { return FormatCsGrouped(1234567); }, "1" + Nbsp + "234" + Nbsp + "567"},
      {[] { return FormatCsGrouped(-1234); }, "-1" + Nbsp + "234"},
      {[] { return FormatCsGrouped(std::numeric_limits<std::int32_t>::min()); },
       "-2" + Nbsp + "147" + Nbsp + "483" + Nbsp + "648"},
      {[] { return FormatCsGrouped(2.5f); }, "3"},
      {[] { return FormatCsGrouped(-2.5f); }, "-3"},
      {[] { return FormatCsGrouped(0.5f); }, "1"},
      {[] { return FormatCsGrouped(0.4f); }, "0"},
      {[] { return FormatCsGrouped(-0.4f); }, "0"},
      {[] { return FormatCsGrouped(1234.5f); }, "1" + Nbsp + "235"},
      {[] { return FormatCsGrouped(999999.5f); }, "1" + Nbsp + "000" + Nbsp + "000"},
      {[] { return FormatCsGrouped(16777217.0f); }, "16" + Nbsp + "777" + Nbsp + "220"},  // 7 digits of 16777216
      {[] { return FormatCsGrouped(0.49999997f); }, "1"},
      {[] { return FormatCsGrouped(1234567.891); }, "1" + Nbsp + "234" + Nbsp + "568"},
      {[] { return FormatCsGrouped(-0.5); }, "-1"},
      // Exact halves at the 8th (float) or 16th (double) significant digit round away from
      // zero in the reduction too, not to the even digit.
      {[] { return FormatCsGrouped(1234566.5f); }, "1" + Nbsp + "234" + Nbsp + "567"},
      {[] { return FormatCsGrouped(-1234566.5f); }, "-1" + Nbsp + "234" + Nbsp + "567"},
      {[] { return FormatCsGrouped(10000005.0f); }, "10" + Nbsp + "000" + Nbsp + "010"},
      {[] { return FormatCsGrouped(9999999.5f); }, "10" + Nbsp + "000" + Nbsp + "000"},
      {[] { return FormatCsGrouped(100000000000000.5); }, "100" + Nbsp + "000" + Nbsp + "000" + Nbsp + "000" + Nbsp + "001"},
      {[] { return FormatCsGrouped(1000000000000005.0); }, "1" + Nbsp + "000" + Nbsp + "000" + Nbsp + "000" + Nbsp + "000" + Nbsp + "010"},
      {[] { return FormatCsGrouped(std::nanf("")); }, "NaN"},
      {[inf] { return FormatCsGrouped(-inf); }, "-∞"},
      // Minutes and seconds of a tick span.
      {[] { return FormatMinutesSeconds(0); }, "0:00"},
      {[] { return FormatMinutesSeconds(Seconds(5)); }, "0:05"},
      {[] { return FormatMinutesSeconds(Seconds(125)); }, "2:05"},
      {[] { return FormatMinutesSeconds(Seconds(61 * 60 + 5)); }, "1:05"},
      {[] { return FormatMinutesSeconds(Seconds(59 * 60 + 59) + TicksPerSecond - 1); }, "59:59"},
      {[] { return FormatMinutesSeconds(Seconds(-65)); }, "-1:-05"},
      // General format, shortest round trip.
      {[] { return FormatGeneral(2.909091f); }, "2.909091"},
      {[] { return FormatGeneral(1.0f); }, "1"},
      {[] { return FormatGeneral(0.25f); }, "0.25"},
      {[] { return FormatGeneral(3.5f); }, "3.5"},
      {[] { return FormatGeneral(1500.0f); }, "1500"},
      {[] { return FormatGeneral(0.1f); }, "0.1"},
      {[] { return FormatGeneral(-1.5f); }, "-1.5"},
      {[] { return FormatGeneral(-0.0f); }, "0"},
      {[] { return FormatGeneral(123456789.0f); }, "123456790"},
      {[] { return FormatGeneral(1e9f); }, "1E+09"},
      {[] { return FormatGeneral(1e20f); }, "1E+20"},
      {[] { return FormatGeneral(0.0001f); }, "0.0001"},
      {[] { return FormatGeneral(0.00001f); }, "1E-05"},
      {[] { return FormatGeneral(std::numeric_limits<float>::max()); }, "3.4028235E+38"},
      {[] { return FormatGeneral(std::nanf("")); }, "NaN"},
      {[inf] { return FormatGeneral(inf); }, "Infinity"},
      {[] { return FormatGeneral(0.1); }, "0.1"},
      {[] { return FormatGeneral(0.1 + 0.2); }, "0.30000000000000004"},
      {[] { return FormatGeneral(123456789012345.0); }, "123456789012345"},
      {[] { return FormatGeneral(1e15); }, "1E+15"},
      {[] { return FormatGeneral(50.0755); }, "50.0755"},
      {[] { return FormatGeneral(std::numeric_limits<double>::max()); }, "1.7976931348623157E+308"},
      {[] { return FormatGeneral(5e-324); }, "5E-324"},
  };
  // A stored call has no readable form, so the message names the case by its index.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].format(), cases[i].expected) << "case " << i;
}

TEST(NumberFormat, GeneralFormatReadsBackToTheSameValue) {
  // The literals are awkward on purpose: 16777217 is not a float and is stored as 16777216,
  // 1.17549435e-38 is the smallest normal float and 7e-45 is a subnormal one.
  const float floats[] = {2.909091f, 1.0f / 3.0f, 16777217.0f, 1e-7f, 3.4e38f, 1.17549435e-38f, 7e-45f};
  // Exact equality is meant here, with no tolerance; a text the parser refuses fails too, since an
  // empty optional equals no value.
  for (float value : floats) EXPECT_EQ(ParseFloat(FormatGeneral(value)), value) << FormatGeneral(value);
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value under test is
  // 9007199254740992.
  const double doubles[] = {1.0 / 3.0, 2.0 / 3.0, 1e-300, 123456.789e10, 9007199254740993.0};
  for (double value : doubles) EXPECT_EQ(ParseDouble(FormatGeneral(value)), value) << FormatGeneral(value);
}

TEST(NumberParse, AcceptsOnlyTheInvariantForms) {
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(ParseFloat("  -2.25e1 "), -22.5f);
  EXPECT_EQ(ParseFloat(".5"), 0.5f);
  EXPECT_EQ(ParseFloat("5."), 5.0f);
  EXPECT_EQ(ParseFloat("+3"), 3.0f);
  EXPECT_EQ(ParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so it needs isnan instead of a comparison.
  EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
  // A number too large for a float is accepted as infinity, unlike integers, where overflow is
  // refused.
  EXPECT_EQ(ParseFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseDouble("0.1"), 0.1);
  // Refused are a decimal comma, inner spaces, text without digits, an unfinished exponent, hex,
  // and trailing characters.
  for (const char* bad : {"1,5", "1 000", "", " ", ".", "e5", "1e", "1.5x", "0x10", "--1", "1.2.3", "nan1"}) {
    EXPECT_FALSE(ParseFloat(bad).has_value()) << bad;
    EXPECT_FALSE(ParseDouble(bad).has_value()) << bad;
  }

  EXPECT_EQ(ParseInt32(" -7 "), -7);
  EXPECT_EQ(ParseInt32("+42"), 42);
  EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
  // The negative range reaches one further than the positive one, so this must pass although
  // 2147483648 is refused.
  EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  // The last text does not fit 64 bits either, so a wider intermediate type alone would not catch
  // it.
  for (const char* bad : {"2147483648", "-2147483649", "1.0", "", "-", "1 2", "99999999999999999999"}) {
    EXPECT_FALSE(ParseInt32(bad).has_value()) << bad;
  }

  // Case and surrounding white space do not matter, but only the two words count; 1 is not true.
  EXPECT_EQ(ParseBool(" TRUE\t"), true);
  EXPECT_EQ(ParseBool("False"), false);
  EXPECT_FALSE(ParseBool("yes").has_value());
  EXPECT_FALSE(ParseBool("1").has_value());
}
