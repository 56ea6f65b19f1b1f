#pragma once
// Lays text out in a rectangle: lines broken at line feeds and, when wrapping, at spaces
// (U+0020 only: the no-break space U+00A0 holds words together; a word wider than the line
// breaks between letters), spaces at a wrap point dropped and trailing spaces not measured.
// Line i's baseline lies ascent + i * lineHeight * lineSpacing below the top of the text; the
// text is lineHeight + (lines - 1) * lineHeight * lineSpacing high (0 without lines). Markup
// is not interpreted: the characters are shown as written.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Types.h"

namespace Engine {

class Font;

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextSettings {
  std::shared_ptr<Font> font;
  float fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
};

// One glyph placed in the rectangle's local space (pixels of the canvas, y up).
struct TextGlyph {
  char32_t codepoint = 0;
  int glyph = 0;            // index in the font
  Vector2 pen{0, 0};        // origin on the baseline
  Engine::Rect quad;        // the glyph's outline box (empty for blanks)
  int line = 0;
};

struct TextLine {
  int firstGlyph = 0;
  int glyphCount = 0;
  float width = 0;          // without trailing spaces
  float left = 0;           // x of the line's start
  float baseline = 0;       // y of the baseline
};

struct TextLayout {
  std::vector<TextGlyph> glyphs;
  std::vector<TextLine> lines;
  float width = 0;          // the widest line
  float height = 0;
};

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

class TextGenerator {
 public:
  // The lines of the text at the wrap width (infinite without wrapping), as ranges of the text.
  struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;    // without the trailing spaces
    float width = 0;
  };
  static std::vector<LineRange> BreakLines(const std::u32string& text, const Font& font, float size, float wrapWidth);
  // Width of text[begin, end) with kerning between its letters.
  static float MeasureRun(const std::u32string& text, std::size_t begin, std::size_t end, const Font& font, float size);
  static float TextHeight(std::size_t lineCount, const Font& font, float size, float lineSpacing);

  // Places the text in `area`; lines that do not fit are dropped under Truncate.
  static TextLayout Layout(const std::u32string& text, const TextSettings& settings, const Engine::Rect& area);
  static float PreferredWidth(const std::u32string& text, const TextSettings& settings);
  // The height at the given width (wrapping only under Wrap).
  static float PreferredHeight(const std::u32string& text, const TextSettings& settings, float width);
};

}  // namespace Engine
