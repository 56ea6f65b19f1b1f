/*
 * Exercises the text helpers on UTF-8 strings: case mapping, conversion to and from UTF-16,
 * splitting, trimming and comparing. Much of the input lies outside ASCII or is ill-formed, since
 * working byte by byte would go wrong there. Ill-formed input is never an error: case mapping
 * keeps the bytes, and conversion puts U+FFFD in their place.
 */
#include <gtest/gtest.h>

#include "stagetools/utils/StringUtils.h"
#include "stagetools/utils/TextCase.h"
#include "stagetools/utils/Utf8.h"

using namespace StageTools::Utils;

TEST(TextCase, MapsCzechAndOtherLettersBothWays) {
  const std::pair<std::string, std::string> pairs[] = {
      {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "áčďéěíňóřšťúůýž"},
      {"PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY", "příliš žluťoučký kůň úpěl ďábelské ódy"},
      {"ÀÖØÞ ĀĂĄĆĹĽŁŃŊŒŔŚŢŦŪŴŶŹŻ", "àöøþ āăąćĺľłńŋœŕśţŧūŵŷźż"},
      {"ΑΒΓΔ ΆΈΌΏ", "αβγδ άέόώ"},
      {"ПРИВЕТ ЁЖ", "привет ёж"},
  };
  for (const auto& [upper, lower] : pairs) {
    EXPECT_EQ(ToLower(upper), lower);
    EXPECT_EQ(ToUpper(lower), upper);
  }
  EXPECT_EQ(ToUpper("ÿ"), "Ÿ");
  EXPECT_EQ(ToLower("Ÿ"), "ÿ");
  // × and ÷ lie among the accented letters, 0x20 apart like a case pair, so a plain offset would
  // turn one into the other.
  EXPECT_EQ(ToUpper("ß×÷ 1-2"), "ß×÷ 1-2");
  EXPECT_EQ(ToLower("A\xFF" "B\xC3"), "a\xFF" "b\xC3");  // ill-formed bytes stay
}

TEST(Utf8, ConvertsToAndFromUtf16) {
  EXPECT_EQ(Utf8ToUtf16("abc"), u"abc");
  EXPECT_EQ(Utf8ToUtf16("Žluť"), u"Žluť");
  // U+1F600 less 0x10000 is 0xF600; its upper bits give D83D and its low ten bits DE00.
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string({0xD83D, 0xDE00}));
  EXPECT_EQ(Utf16ToUtf8(std::u16string({0xD83D, 0xDE00})), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16ToUtf8(u"příliš"), "příliš");

  // A sequence cut short gives one U+FFFD for its valid start, while bytes that cannot begin or
  // continue a character give one each.
  const std::pair<std::string, std::u16string> illFormed[] = {
      {"a\xC3", u"a\uFFFD"},                // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xE2\x82" "x", u"\uFFFDx"},
  };
  for (const auto& [bytes, expected] : illFormed) EXPECT_EQ(Utf8ToUtf16(bytes), expected);
  EXPECT_EQ(Utf16ToUtf8(std::u16string({u'a', 0xDC00, u'b'})), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(SkipUtf8Bom("\xEF\xBB\xBFx"), "x");
  // An incomplete mark is ordinary text and stays whole.
  EXPECT_EQ(SkipUtf8Bom("\xEF\xBBx"), "\xEF\xBBx");
}

TEST(StringUtils, SplitsAndTrims) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(Split("a::b", ':'), (Pieces{"a", "", "b"}));
  EXPECT_EQ(Split("a::b", ':', SplitOptions::RemoveEmptyEntries), (Pieces{"a", "b"}));
  EXPECT_EQ(Split(":a:", ':'), (Pieces{"", "a", ""}));
  // Splitting gives one piece more than there are separators, so empty text is one empty piece.
  EXPECT_EQ(Split("", ':'), (Pieces{""}));
  EXPECT_EQ(Split("", ':', SplitOptions::RemoveEmptyEntries), Pieces{});
  EXPECT_EQ(Split("a:b:c", ':', SplitOptions::RemoveEmptyEntries), (Pieces{"a", "b", "c"}));

  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim("\xC2\xA0x\xE3\x80\x80"), "x");  // no-break space, ideographic space
  EXPECT_EQ(Trim("\xC3\xA1"), "\xC3\xA1");        // á is not white space
  EXPECT_EQ(Trim("   "), "");
  EXPECT_TRUE(EqualsIgnoreAsciiCase("TrUe", "true"));
  EXPECT_FALSE(EqualsIgnoreAsciiCase("true", "truee"));
}
