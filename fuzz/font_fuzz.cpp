// libFuzzer target for reading fonts: the input is a font file; one that loads draws a Czech
// sample (glyph lookup, metrics, kerning, outlines rasterized). A damaged font must be
// refused or drawn, never read outside its bytes.
// Built and run by scripts/fuzz.sh; not part of the normal build.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ui/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto font = Engine::Font::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!font) return 0;
  int previous = -1;
  for (char32_t c : std::u32string(U"Příliš žluťoučký kůň AVTo")) {
    const int glyph = font->GlyphIndex(c);
    (void)font->Advance(glyph, 24);
    (void)font->GlyphBox(glyph, 24);
    if (previous >= 0) (void)font->Kerning(previous, glyph, 24);
    (void)font->RasterizeGlyph(glyph, 24);
    previous = glyph;
  }
  return 0;
}
