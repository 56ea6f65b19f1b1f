/*
 * Converts between UTF-8 and code points, breaks code points into lines, measures them and places
 * their glyphs. BreakLines is the common base: the layout and both preferred sizes take their
 * lines from it, so what is measured agrees with what is placed. TextHeight then turns a line
 * count into a height. The functions keep no state between calls, and settings without a font give
 * an empty layout or a size of 0.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/math/MathUtils.h"
#include "platform/ui/Font.h"

namespace Engine {

// The lead byte gives the length and the top bits, each following byte adds six more. C3 A9: 0xC3
// & 0x1F is 3, and 3 << 6 | 0x29 is U+00E9.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Length 0 marks a byte that can't start a sequence, such as a stray continuation byte.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below from
    // reading past the end.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      // Only the lead byte is replaced and skipped, so the bytes after it are decoded afresh: E2
      // 41 gives U+FFFD and then "A".
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// The reverse split, six bits per following byte: U+20AC becomes E2 82 AC.
std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

namespace {
bool IsBreakingSpace(char32_t c) { return c == U' '; }
}  // namespace

// Kerning belongs to a pair, so it starts with the second glyph. Layout advances its pen by the
// same steps; change both together or the alignment no longer matches the glyphs.
float TextGenerator::MeasureRun(const std::u32string& text, std::size_t begin, std::size_t end, const Font& font,
                                float size) {
  float width = 0;
  int previous = -1;
  for (std::size_t i = begin; i < end; ++i) {
    const int glyph = font.GlyphIndex(text[i]);
    if (previous >= 0) width += font.Kerning(previous, glyph, size);
    width += font.Advance(glyph, size);
    previous = glyph;
  }
  return width;
}

// Fills each line greedily. With glyphs 10 wide, no kerning and a wrap width of 35, "ab cd"
// reaches 30 after the space, "c" would make 40, so the lines are "ab" and "cd", each 20 wide.
std::vector<TextGenerator::LineRange> TextGenerator::BreakLines(const std::u32string& text, const Font& font,
                                                                float size, float wrapWidth) {
  std::vector<LineRange> lines;
  // Trailing spaces go before measuring, so they don't shift centred or right-aligned lines. A
  // line of spaces alone stays as an empty line.
  const auto addLine = [&](std::size_t begin, std::size_t end) {
    while (end > begin && IsBreakingSpace(text[end - 1])) --end;
    lines.push_back({begin, end, MeasureRun(text, begin, end, font, size)});
  };
  std::size_t paragraph = 0;
  // The <= gives a final line feed its empty line: "a\n" yields the ranges [0, 1) and [2, 2).
  while (paragraph <= text.size()) {
    std::size_t paragraphEnd = text.find(U'\n', paragraph);
    if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
    std::size_t begin = paragraph;
    for (;;) {
      // The longest run from `begin` that fits, broken after the last space that fits.
      float width = 0;
      int previous = -1;
      std::size_t lastSpace = std::u32string::npos;
      std::size_t i = begin;
      for (; i < paragraphEnd; ++i) {
        const int glyph = font.GlyphIndex(text[i]);
        const float step = (previous >= 0 ? font.Kerning(previous, glyph, size) : 0.0f) + font.Advance(glyph, size);
        // A space never causes a break, even beyond the wrap width, as it would be trimmed anyway.
        // The test i > begin leaves at least one character on a line, so a width below one glyph
        // still makes progress.
        if (IsBreakingSpace(text[i])) lastSpace = i;
        else if (i > begin && width + step > wrapWidth) break;
        width += step;
        previous = glyph;
      }
      if (i >= paragraphEnd) {
        addLine(begin, paragraphEnd);
        break;
      }
      // Without a space in the run, the word is split before the character that didn't fit.
      const std::size_t end = lastSpace != std::u32string::npos ? lastSpace : i;
      addLine(begin, end);
      begin = end;
      while (begin < paragraphEnd && IsBreakingSpace(text[begin])) ++begin;
      if (begin >= paragraphEnd) break;
    }
    paragraph = paragraphEnd + 1;
  }
  // The loop above gives an empty text one empty line; it must have none, so that its height is 0.
  if (text.empty()) lines.clear();
  return lines;
}

// The spacing scales only the steps between lines: three lines of height 20 at spacing 1.5 take 20
// + 2 * 20 * 1.5 = 80. The test for 0 also keeps the unsigned lineCount - 1 from wrapping round.
float TextGenerator::TextHeight(std::size_t lineCount, const Font& font, float size, float lineSpacing) {
  if (lineCount == 0) return 0;
  const float lineHeight = font.LineHeight(size);
  return lineHeight + static_cast<float>(lineCount - 1) * lineHeight * lineSpacing;
}

TextLayout TextGenerator::Layout(const std::u32string& text, const TextSettings& settings, const Engine::Rect& area) {
  TextLayout layout;
  if (!settings.font) return layout;
  const Font& font = *settings.font;
  const float size = settings.fontSize;
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  // An infinite width leaves line feeds as the only breaks.
  auto ranges = BreakLines(text, font, size, wrap ? area.Width() : Infinity);
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    // Counts whole lines from the top. The small tolerance keeps rounding from dropping the last
    // line of a rectangle exactly as high as its text.
    std::size_t fitting = 0;
    while (fitting < ranges.size() &&
           TextHeight(fitting + 1, font, size, settings.lineSpacing) <= area.Height() + 0.001f)
      ++fitting;
    ranges.resize(fitting);
  }
  layout.height = TextHeight(ranges.size(), font, size, settings.lineSpacing);
  // The anchors are numbered in rows of three: MiddleRight is 5, so column 2 and row 1. Half of
  // column or row is the share of the free space put before the text.
  const int column = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  // y points up, so the text starts below YMax: 40 high in an area of 100, middle, it starts 30
  // lower. Text higher than the area makes the free space negative and sticks out according to its
  // anchor.
  const float top = area.YMax() - (area.Height() - layout.height) * 0.5f * static_cast<float>(row);
  const float lineStep = font.LineHeight(size) * settings.lineSpacing;
  for (std::size_t l = 0; l < ranges.size(); ++l) {
    const LineRange& range = ranges[l];
    TextLine line;
    line.firstGlyph = static_cast<int>(layout.glyphs.size());
    line.width = range.width;
    line.left = area.XMin() + (area.Width() - range.width) * 0.5f * static_cast<float>(column);
    line.baseline = top - font.Ascent(size) - static_cast<float>(l) * lineStep;
    float x = line.left;
    int previous = -1;
    for (std::size_t i = range.begin; i < range.end; ++i) {
      TextGlyph g;
      g.codepoint = text[i];
      g.glyph = font.GlyphIndex(text[i]);
      if (previous >= 0) x += font.Kerning(previous, g.glyph, size);
      g.pen = Vector2(x, line.baseline);
      const Engine::Rect box = font.GlyphBox(g.glyph, size);
      // The font's box is relative to the pen, so it is moved there.
      g.quad = Engine::Rect(g.pen + box.Position(), box.Size());
      g.line = static_cast<int>(l);
      x += font.Advance(g.glyph, size);
      previous = g.glyph;
      layout.glyphs.push_back(g);
    }
    line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(line);
  }
  return layout;
}

float TextGenerator::PreferredWidth(const std::u32string& text, const TextSettings& settings) {
  if (!settings.font) return 0;
  float width = 0;
  for (const LineRange& line : BreakLines(text, *settings.font, settings.fontSize, Infinity))
    width = std::max(width, line.width);
  return width;
}

// Truncation is not applied here, so the result is the height the whole text needs.
float TextGenerator::PreferredHeight(const std::u32string& text, const TextSettings& settings, float width) {
  if (!settings.font) return 0;
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  const auto lines = BreakLines(text, *settings.font, settings.fontSize, wrap ? width : Infinity);
  return TextHeight(lines.size(), *settings.font, settings.fontSize, settings.lineSpacing);
}

}  // namespace Engine
