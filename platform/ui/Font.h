#pragma once
// A TrueType font and its metrics. Sizes are pixels per em: at size s a glyph's advance is
// its advance width in font units * s / unitsPerEm, kerning comes from the font's kerning
// tables (GPOS or kern), and a line is ascent - descent + line gap of the horizontal header,
// scaled the same way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Types.h"

namespace Engine {

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // None (with the reason in error) when the bytes are no TrueType font or a damaged one.
  static std::shared_ptr<Font> FromBytes(std::string bytes, std::string name, std::string* error = nullptr);
  // "Fonts/DejaVuSans" is resources/Fonts/DejaVuSans.ttf (or .otf) of the content, else the
  // font of that file name in the system's DejaVu folder. Loaded once per file; a missing
  // font is logged (unless logMissing is false) and gives none; a damaged one is logged and
  // gives the system's DejaVu Sans.
  static std::shared_ptr<Font> Load(const std::string& resourcePath, bool logMissing = true);
  static constexpr const char* DefaultFont = "Fonts/DejaVuSans";

  const std::string& Name() const { return name; }
  // 0 (the missing-glyph box) when the font has no glyph for the code point.
  int GlyphIndex(char32_t codepoint) const;
  float ScaleForSize(float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;  // negative: below the baseline
  float LineGap(float size) const;
  float LineHeight(float size) const { return Ascent(size) - Descent(size) + LineGap(size); }
  float Advance(int glyph, float size) const;
  float Kerning(int left, int right, float size) const;
  // The glyph's outline bounds relative to the pen on the baseline (y up).
  Rect GlyphBox(int glyph, float size) const;

  // A glyph's coverage bitmap for the renderer: rows from the top, `origin` is the bitmap's
  // top-left corner relative to the pen on the baseline (y up).
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    Vector2 origin{0, 0};
    std::vector<std::uint8_t> alpha;
  };
  GlyphBitmap RasterizeGlyph(int glyph, float size) const;

 private:
  struct Data;
  Font(std::unique_ptr<Data> data, std::string name);
  std::unique_ptr<Data> data;
  std::string name;
};

}  // namespace Engine
