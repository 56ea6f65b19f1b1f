#pragma once
// Rasterised glyphs of the UI's fonts in single-channel (coverage) textures, packed on
// shelves. A glyph is rasterised once per font and pixel size. Pages are added as needed;
// once there are more than kMaxPages, the next frame starts them over and fills them again
// with the glyphs in use. Every page starts with a block of full coverage at WhiteUv(), so
// plain-coloured shapes can be drawn with the glyphs of the same page in one draw.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/backends/gl/GlAssets.h"
#include "platform/math/Types.h"

namespace Engine {

class Font;

struct AtlasGlyph {
  GLuint texture = 0;  // 0: nothing to draw (a blank)
  Vector2 uvTopLeft{0, 0};
  Vector2 uvBottomRight{0, 0};
  Vector2 origin{0, 0};  // the bitmap's top-left corner from the pen, in pixels (y up)
  Vector2 size{0, 0};    // in pixels
};

class GlGlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr std::size_t kMaxPages = 4;

  // Before a frame's drawing.
  void BeginFrame();
  const AtlasGlyph& Glyph(const std::shared_ptr<Font>& font, int glyph, int pixelSize);
  std::size_t PageCount() const { return pages.size(); }
  // Whether the texture is one of the pages.
  bool IsPage(GLuint texture) const;
  // The newest page (made when there is none).
  GLuint LastPage();
  // Where every page is fully covered: filtering there reads nothing else.
  static Vector2 WhiteUv();

 private:
  struct Page {
    std::unique_ptr<GlTexture> texture;
    int shelfTop = 0;     // y of the open shelf
    int shelfHeight = 0;
    int cursor = 0;       // x on the open shelf
  };
  // Finds room for a w x h bitmap; false when the page is full.
  static bool Place(Page& page, int w, int h, int& x, int& y);
  Page& NewPage();

  using Key = std::tuple<const Font*, int, int>;  // font, glyph, pixel size
  struct Entry {
    std::weak_ptr<Font> font;
    AtlasGlyph glyph;
  };
  std::map<Key, Entry> glyphs;
  std::vector<Page> pages;
};

}  // namespace Engine
