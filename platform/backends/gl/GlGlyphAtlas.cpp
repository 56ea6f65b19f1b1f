#include "platform/backends/gl/GlGlyphAtlas.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Font.h"

namespace Engine {
namespace {
constexpr int kPadding = 1;  // empty pixels round each glyph, so filtering never reads a neighbour
constexpr int kWhiteSide = 4;  // the full-coverage block in each page's corner
}  // namespace

GlGlyphAtlas::Page& GlGlyphAtlas::NewPage() {
  Page page;
  page.texture = std::make_unique<GlTexture>();
  Gl::BindTexture(GL_TEXTURE_2D, page.texture->id);
  Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  std::vector<std::uint8_t> empty(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
  for (int y = 0; y < kWhiteSide; ++y)
    std::fill_n(empty.begin() + static_cast<std::ptrdiff_t>(y) * kPageSize, kWhiteSide, std::uint8_t{255});
  Gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  // The first shelf starts beside the block (the glyphs' padding keeps them apart).
  page.cursor = kWhiteSide;
  page.shelfHeight = kWhiteSide;
  pages.push_back(std::move(page));
  return pages.back();
}

bool GlGlyphAtlas::Place(Page& page, int w, int h, int& x, int& y) {
  if (page.cursor + w > kPageSize) {  // next shelf
    page.shelfTop += page.shelfHeight;
    page.shelfHeight = 0;
    page.cursor = 0;
  }
  if (w > kPageSize || page.shelfTop + h > kPageSize) return false;
  x = page.cursor;
  y = page.shelfTop;
  page.cursor += w;
  page.shelfHeight = std::max(page.shelfHeight, h);
  return true;
}

bool GlGlyphAtlas::IsPage(GLuint texture) const {
  return std::any_of(pages.begin(), pages.end(), [&](const Page& page) { return page.texture->id == texture; });
}

GLuint GlGlyphAtlas::LastPage() { return (pages.empty() ? NewPage() : pages.back()).texture->id; }

Vector2 GlGlyphAtlas::WhiteUv() {
  const float middle = 0.5f * kWhiteSide / kPageSize;
  return {middle, middle};
}

void GlGlyphAtlas::BeginFrame() {
  if (pages.size() <= kMaxPages) return;
  // Start over; the glyphs still in use come back as they are drawn.
  glyphs.clear();
  pages.clear();
}

const AtlasGlyph& GlGlyphAtlas::Glyph(const std::shared_ptr<Font>& font, int glyph, int pixelSize) {
  const Key key(font.get(), glyph, pixelSize);
  auto it = glyphs.find(key);
  if (it != glyphs.end() && !it->second.font.expired()) return it->second.glyph;
  if (it != glyphs.end()) glyphs.erase(it);  // a dead font's glyph at the same address

  const Font::GlyphBitmap bitmap = font->RasterizeGlyph(glyph, static_cast<float>(pixelSize));
  Entry entry{font, {}};
  if (bitmap.width > 0 && bitmap.height > 0) {
    const int w = bitmap.width + 2 * kPadding, h = bitmap.height + 2 * kPadding;
    int x = 0, y = 0;
    if ((pages.empty() || !Place(pages.back(), w, h, x, y)) && !Place(NewPage(), w, h, x, y))
      return glyphs.emplace(key, std::move(entry)).first->second.glyph;  // larger than a page
    Page& page = pages.back();
    Gl::BindTexture(GL_TEXTURE_2D, page.texture->id);
    Gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Gl::TexSubImage2D(GL_TEXTURE_2D, 0, x + kPadding, y + kPadding, bitmap.width, bitmap.height, GL_RED,
                      GL_UNSIGNED_BYTE, bitmap.alpha.data());
    // Bitmap rows go down from the top: the top row lies at the smaller v.
    const float scale = 1.0f / kPageSize;
    entry.glyph.texture = page.texture->id;
    entry.glyph.uvTopLeft = Vector2(static_cast<float>(x + kPadding), static_cast<float>(y + kPadding)) * scale;
    entry.glyph.uvBottomRight =
        Vector2(static_cast<float>(x + kPadding + bitmap.width), static_cast<float>(y + kPadding + bitmap.height)) * scale;
    entry.glyph.origin = bitmap.origin;
    entry.glyph.size = Vector2(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
  }
  return glyphs.emplace(key, std::move(entry)).first->second.glyph;
}

}  // namespace Engine
