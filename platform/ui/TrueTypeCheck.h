#pragma once
// Checks a TrueType font's tables before the rasterizer reads them: it trusts every offset
// and count in the file, so a truncated or garbled font would make it read outside the data
// (or stop on one of its assertions). Covers what the rasterizer reads: the table directory,
// head, hhea, hmtx, maxp, cmap subtables, loca, every glyph's outline data and composite
// references, and the kerning of kern and GPOS.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct TrueTypeCheck {
  std::string error;  // empty when the font can be read
  int fontOffset = 0;  // of the first font (a collection holds several)
  int glyphCount = 0;
  // A kerning table that does not pass is left unused rather than refusing the font.
  bool kernUsable = false;
  bool gposUsable = false;
};

TrueTypeCheck CheckTrueType(std::string_view bytes);

}  // namespace Engine
