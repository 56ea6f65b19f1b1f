/*
 * Checks that a damaged font file is refused with a reason instead of being read out of bounds.
 * Each test starts from the bytes of an installed DejaVu Sans, changes them through small
 * big-endian helpers that find tables by their tag, and hands the result to Font::FromBytes. Fonts
 * that do load are put through the calls text drawing makes, since damage may show there first.
 * The last test goes through Font::Load, where a broken content font is replaced by the system
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Font.h"
#include "platform/ui/TrueTypeCheck.h"
#include "support/UIFixture.h"

using namespace Engine;

namespace {

// Serves both as the source of the bytes to damage and as the path expected in the log when the
// system font stands in.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char32_t kSample[] = U"Příliš žluťoučký kůň úpěl ďábelské ódy ÁÉÍ";

// Font files store numbers with the high byte first. The bytes go through unsigned char because a
// signed char of 0x80 or more would be sign-extended and spoil the higher bits. The index isn't
// checked, so four bytes must exist at it.
std::uint32_t U32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]));
}
void Put16(std::string& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<char>(v >> 8);
  b[at + 1] = static_cast<char>(v & 0xFF);
}
// High half first: 0x12345678 is written as 12 34 56 78.
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, static_cast<std::uint16_t>(v >> 16));
  Put16(b, at + 2, static_cast<std::uint16_t>(v & 0xFFFF));
}
// The directory record of a table (tag, checksum, offset, length).
std::size_t Record(const std::string& b, const char* tag) {
  // The file header takes 12 bytes, with the number of tables at offset 4, and the records follow
  // at 16 bytes each; the third one starts at 12 + 16 * 2 = 44.
  for (std::size_t i = 0; i < U16(b, 4); ++i)
    if (b.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
  ADD_FAILURE() << "no table " << tag;
  // Reached after a recorded failure; the caller goes on with offset 0, the start of the file.
  return 0;
}
std::size_t TableAt(const std::string& b, const char* tag) { return U32(b, Record(b, tag) + 8); }

// Uses every glyph of the sample the way text drawing does.
void DrawSample(const Font& font) {
  int previous = -1;
  // Building the string from the array stops at its terminating zero, so the terminator isn't
  // looked up as a character.
  for (char32_t c : std::u32string(kSample)) {
    const int glyph = font.GlyphIndex(c);
    (void)font.Advance(glyph, 32);
    (void)font.GlyphBox(glyph, 32);
    // Kerning belongs to a pair of glyphs, so the first glyph has none to ask for.
    if (previous >= 0) (void)font.Kerning(previous, glyph, 32);
    (void)font.RasterizeGlyph(glyph, 32);
    previous = glyph;
  }
}

class DamagedFontTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITests::UITest::SetUp();
    auto bytes = ReadFileBytes(kFontFile);
    // Skipping in SetUp also keeps the test body from running, so the tests can rely on a loaded
    // font.
    if (!bytes) GTEST_SKIP() << "no DejaVu Sans at " << kFontFile;
    font = *bytes;
  }
  std::string font;
};

TEST_F(DamagedFontTest, TheIntactFontPassesWithItsKerning) {
  const TrueTypeCheck check = CheckTrueType(font);
  EXPECT_EQ(check.error, "");
  EXPECT_GT(check.glyphCount, 1000);
  // Pair kerning can be stored in either of two tables, and one that can be used is enough.
  EXPECT_TRUE(check.kernUsable || check.gposUsable);
  auto loaded = Font::FromBytes(font, "DejaVuSans");
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded->Kerning(loaded->GlyphIndex(U'A'), loaded->GlyphIndex(U'V'), 100), 0.0f);
  DrawSample(*loaded);
}

TEST_F(DamagedFontTest, TruncatedOrGarbledFontsAreRefusedWithTheReason) {
  // One way to spoil the font: damage edits a copy in place, and reason is a part of the error
  // text that must come back.
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* reason;
  };
  // Taken from the intact font and captured by value. It holds for the copies too, because the
  // cases using it overwrite bytes without moving tables.
  const std::size_t cmap = TableAt(font, "cmap");
  const Case cases[] = {
      {"empty", [](std::string& b) { b.clear(); }, "too short"},
      {"header only", [](std::string& b) { b.resize(12); }, "table directory is cut off"},
      {"first kilobyte", [](std::string& b) { b.resize(1024); }, "lies outside the file"},
      {"half", [](std::string& b) { b.resize(b.size() / 2); }, "lies outside the file"},
      {"last byte gone", [](std::string& b) { b.pop_back(); }, "lies outside the file"},
      {"no TrueType", [](std::string& b) { Put32(b, 0, 0x12345678); }, "not a TrueType font"},
      {"CFF outlines", [](std::string& b) { b.replace(0, 4, "OTTO"); }, "CFF outlines"},
      {"table beyond the end", [](std::string& b) { Put32(b, Record(b, "glyf") + 8, 0xFFFFFF00u); }, "'glyf' lies outside"},
      {"huge table length", [](std::string& b) { Put32(b, Record(b, "hmtx") + 12, 0x7FFFFFFFu); }, "'hmtx' lies outside"},
      {"no cmap", [](std::string& b) { b.replace(Record(b, "cmap"), 4, "xxxx"); }, "no 'cmap' table"},
      {"zero units per em", [](std::string& b) { Put16(b, TableAt(b, "head") + 18, 0); }, "units per em"},
      {"bad location format", [](std::string& b) { Put16(b, TableAt(b, "head") + 50, 7); }, "location format"},
      {"no horizontal metrics", [](std::string& b) { Put16(b, TableAt(b, "hhea") + 34, 0); }, "no horizontal metrics"},
      {"more glyphs than metrics", [](std::string& b) { Put16(b, TableAt(b, "maxp") + 4, 0xFFFF); }, "cut off"},
      {"character map offset beyond the table",
       [cmap](std::string& b) {
         // The table starts with 4 bytes, the count in the last two, then has 8-byte records whose
         // second half is the offset. Every record is changed, so no intact character map is left
         // to choose.
         for (std::size_t i = 0; i < U16(b, cmap + 2); ++i) Put32(b, cmap + 4 + 8 * i + 4, 0x00FFFFFFu);
       },
       "outside the 'cmap' table"},
      {"character map of an unsupported format",
       [cmap](std::string& b) {
         // Offsets count from the start of the cmap table, and the first two bytes there are the
         // format number.
         for (std::size_t i = 0; i < U16(b, cmap + 2); ++i) Put16(b, cmap + U32(b, cmap + 4 + 8 * i + 4), 2);
       },
       "format 2"},
      {"character map counts beyond the table",
       [cmap](std::string& b) {
         for (std::size_t i = 0; i < U16(b, cmap + 2); ++i) {
           const std::size_t sub = cmap + U32(b, cmap + 4 + 8 * i + 4);
           if (U16(b, sub) == 4) Put16(b, sub + 12, 0xFFFE);  // the search's range shift
           if (U16(b, sub) == 12) Put32(b, sub + 12, 0x00FFFFFFu);  // the number of groups
         }
       },
       "is cut off or not supported"},
      {"format 4 search fields",
       [cmap](std::string& b) {
         // Remembers the offset of a format 4 map so that every record can be pointed at it.
         // Without that, the loader could pick another format and never look at the damaged
         // fields.
         std::uint32_t format4 = 0;
         for (std::size_t i = 0; i < U16(b, cmap + 2); ++i)
           if (U16(b, cmap + U32(b, cmap + 4 + 8 * i + 4)) == 4) format4 = U32(b, cmap + 4 + 8 * i + 4);
         for (std::size_t i = 0; i < U16(b, cmap + 2); ++i) Put32(b, cmap + 4 + 8 * i + 4, format4);
         Put16(b, cmap + format4 + 12, 0xFFFE);  // the search's range shift
       },
       "format 4 is cut off or not supported"},
      {"glyph location beyond the glyphs",
       [](std::string& b) {
         const std::size_t loca = TableAt(b, "loca");
         // Decides the entry size in loca: the short form has 2-byte entries holding half the
         // offset, the long form 4-byte entries holding it in full.
         const bool shortForm = U16(b, TableAt(b, "head") + 50) == 0;
         if (shortForm) Put16(b, loca + 2 * 40, 0xFFFF);
         else Put32(b, loca + 4 * 40, 0x7FFFFFFFu);
       },
       "lies outside the 'glyf' table"},
      {"glyph points cut off",
       [](std::string& b) {
         const std::size_t loca = TableAt(b, "loca"), glyf = TableAt(b, "glyf");
         const bool shortForm = U16(b, TableAt(b, "head") + 50) == 0;
         for (int g = 30;; ++g) {  // the first simple glyph from 30 on claims 60000 points
           const std::size_t at = glyf + (shortForm ? 2u * U16(b, loca + 2 * g) : U32(b, loca + 4 * g));
           // Zero means no outline and a negative number a composite glyph; both are passed over
           // because they have no contour list to damage.
           const auto contours = static_cast<std::int16_t>(U16(b, at));
           if (contours <= 0) continue;
           // The glyph header is 10 bytes, followed by the last point index of each contour at 2
           // bytes each. With 3 contours the final index, which fixes the number of points, is at
           // 10 + 2 * 2 = 14.
           Put16(b, at + 10 + 2 * (contours - 1), 60000);
           break;
         }
       },
       "cut off"},
  };
  for (const auto& c : cases) {
    // Every case starts from the intact bytes, so damage doesn't add up from one to the next.
    std::string damaged = font;
    c.damage(damaged);
    std::string error;
    EXPECT_EQ(Font::FromBytes(damaged, "Damaged", &error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(DamagedFontTest, ACompositeGlyphContainingItselfIsRefused) {
  const std::size_t loca = TableAt(font, "loca"), glyf = TableAt(font, "glyf");
  const bool shortForm = U16(font, TableAt(font, "head") + 50) == 0;
  const int count = U16(font, TableAt(font, "maxp") + 4);
  for (int g = 0; g < count; ++g) {
    const std::size_t at = glyf + (shortForm ? 2u * U16(font, loca + 2 * g) : U32(font, loca + 4 * g));
    // A contour count of zero or more isn't a composite glyph; the first negative one is used.
    if (static_cast<std::int16_t>(U16(font, at)) >= 0) continue;
    // The 10-byte glyph header and 2 bytes of flags come before the component's glyph number. This
    // changes the fixture's own copy, which SetUp reads again for each test.
    Put16(font, at + 12, static_cast<std::uint16_t>(g));  // its first component: itself
    std::string error;
    EXPECT_EQ(Font::FromBytes(font, "Loop", &error), nullptr);
    EXPECT_NE(error.find("glyph " + std::to_string(g) + " contains itself"), std::string::npos) << error;
    return;
  }
  FAIL() << "DejaVu Sans has no composite glyph";
}

TEST_F(DamagedFontTest, RandomlyDamagedFontsLoadOrAreRefusedButNeverCrash) {
  // The fixed seed makes a failure repeatable with the same standard library; the distributions
  // may give other numbers with a different one.
  std::mt19937 random(13);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::string damaged = font;
    // Damage the directory and the tables that hold offsets and counts, or cut the file.
    const int kind = round % 3;
    if (kind == 2) {
      // The length can be anything from 0 to the full size, so a round may leave the file uncut.
      damaged.resize(std::uniform_int_distribution<std::size_t>(0, damaged.size())(random));
    } else {
      // Kind 0 hits the header and table directory alone, 12 + 16 * 20 = 332 bytes for a font with
      // 20 tables; kind 1 may hit any byte of the file.
      const std::size_t region = kind == 0 ? 12 + 16 * U16(font, 4) : damaged.size();
      for (int i = 0; i < 8; ++i)
        damaged[std::uniform_int_distribution<std::size_t>(0, region - 1)(random)] =
            static_cast<char>(random() & 0xFF);
    }
    std::string error;
    auto loaded = Font::FromBytes(damaged, "Damaged", &error);
    // Passing the check isn't enough: a font that was accepted must also survive measuring,
    // kerning and drawing.
    if (loaded) DrawSample(*loaded);
    else ++refused;
  }
  // Each kind of damage gets 100 rounds, so more than 100 refusals can't come from a single kind.
  // This guards against a loader that accepts nearly everything.
  EXPECT_GT(refused, 100);
}

TEST_F(DamagedFontTest, ADamagedContentFontIsOneErrorAndTheSystemFontStandsIn) {
  std::string damaged = font;
  damaged.resize(damaged.size() / 3);
  dir.Write("content/resources/Fonts/Broken.ttf", damaged);
  LogCapture log;
  auto loaded = Font::Load("Fonts/Broken");
  ASSERT_NE(loaded, nullptr);
  // Glyph 0 is the one for missing characters, so any other number shows that a working font has
  // been loaded.
  EXPECT_NE(loaded->GlyphIndex(U'ř'), 0);
  // Both the reason and the replacement path must be in this single line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Broken.ttf couldn't be read (table"));
  EXPECT_TRUE(log.Contains("using /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  // The same font object comes back the second time, so the file isn't reported again.
  EXPECT_EQ(Font::Load("Fonts/Broken"), loaded);  // reported once
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
