/*
 * Answers litehtml's callbacks for measuring, loading and painting. Measuring and loading need no
 * canvas; the painting and clipping callbacks return at once until SetCanvas has supplied one. The
 * font handle that create_font returns is the address of a Face, which text_width and draw_text
 * cast back and the glyph cache uses as part of its key. Picture requests run through ResolvePath
 * and FindPicture into one map, so sizing and painting share a single load per resolved path.
 */
#include "platform/backends/html/PageContainer.h"

#include <stb/stb_image_resize.h>

#include <cmath>
#include <filesystem>

#include "platform/engine/Resources.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLayout.h"

namespace Engine {

namespace {

Color32 ToColor(const litehtml::web_color& c) { return {c.red, c.green, c.blue, c.alpha}; }

// Only the text is folded to lower case, so the part must be given in lower case. The cast to
// unsigned char is needed because tolower is undefined for negative values, which UTF-8 bytes can
// be.
bool ContainsNoCase(std::string text, const char* part) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find(part) != std::string::npos;
}

}  // namespace

PageContainer::PageContainer(std::string folder, PageFonts pageFonts, int width, float pixelScale)
    : pageFolder(std::move(folder)), fonts(std::move(pageFonts)), layoutWidth(width), scale(pixelScale) {}

// Rounds the edges and derives the size from them, so boxes that touch in CSS pixels also touch on
// the canvas. At scale 1.5 a box at x 1, width 1 covers pixels 2 to 3, and its neighbour at x 2
// covers 3 to 5: widths 1 and 2, with no gap.
PixelBox PageContainer::ToPixels(const litehtml::position& pos) const {
  const int left = static_cast<int>(std::lround(static_cast<float>(pos.x) * scale));
  const int top = static_cast<int>(std::lround(static_cast<float>(pos.y) * scale));
  const int right = static_cast<int>(std::lround(static_cast<float>(pos.right()) * scale));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(pos.bottom()) * scale));
  return {left, top, right - left, bottom - top};
}

// Rounds a length without regard to its position, so it can differ by a pixel from the width of a
// box: at scale 1.5 a length of 1 gives 2.
int PageContainer::ToPixels(int cssLength) const {
  return static_cast<int>(std::lround(static_cast<float>(cssLength) * scale));
}

// A monospaced name wins over weight and slant, so bold code text is still set in the mono font.
// The result is 0 when neither the chosen nor the regular font exists, and text_width and
// draw_text treat that handle as no text.
litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
  const bool slanted = italic == litehtml::fontStyleItalic, heavy = weight >= 600;
  std::shared_ptr<Font> chosen = ContainsNoCase(faceName ? faceName : "", "mono") ? fonts.mono
                                 : heavy && slanted                              ? fonts.boldItalic
                                 : heavy                                         ? fonts.bold
                                 : slanted                                       ? fonts.italic
                                                                                 : fonts.regular;
  if (!chosen) chosen = fonts.regular;
  if (!chosen) return 0;
  auto face = std::make_unique<Face>();
  face->font = chosen.get();
  face->size = static_cast<float>(size);
  face->decoration = decoration;
  face->ascent = chosen->Ascent(face->size);
  // The sign is turned so that descent is a positive distance below the baseline, as fm and the
  // leading in draw_text expect.
  face->descent = -chosen->Descent(face->size);
  if (fm) {
    fm->ascent = static_cast<int>(std::lround(chosen->Ascent(face->size)));
    fm->descent = static_cast<int>(std::lround(face->descent));
    // Adding the rounded parts keeps the line height consistent with the ascent and descent
    // reported beside it.
    fm->height = fm->ascent + fm->descent + static_cast<int>(std::lround(chosen->LineGap(face->size)));
    fm->x_height = static_cast<int>(std::lround(chosen->GlyphBox(chosen->GlyphIndex(U'x'), face->size).Height()));
    // Decorated text needs its spaces drawn too, or an underline would break between words.
    fm->draw_spaces = slanted || decoration != litehtml::font_decoration_none;
  }
  // Each Face is allocated on its own, so its address survives growth of the vector; both the
  // handles and the glyph cache keys depend on that.
  faces.push_back(std::move(face));
  return reinterpret_cast<litehtml::uint_ptr>(faces.back().get());
}

void PageContainer::delete_font(litehtml::uint_ptr) {
  // Faces stay until the page is gone: glyphs are cached by face.
}

// Adds up advances and kerning in CSS pixels and rounds once at the end. Rounding each glyph would
// pile up the error: ten advances of 7.4 make 74, not 70.
int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) {
  const auto* face = reinterpret_cast<const Face*>(font);
  if (!face || !text) return 0;
  float width = 0;
  int previous = -1;
  for (const char32_t c : DecodeUtf8(text)) {
    const int glyph = face->font->GlyphIndex(c);
    if (previous >= 0) width += face->font->Kerning(previous, glyph, face->size);
    width += face->font->Advance(glyph, face->size);
    previous = glyph;
  }
  return static_cast<int>(std::lround(width));
}

// Rasterizes a glyph on first use and keeps it. The scale is not part of the key because it is
// fixed at construction; were it to change, the cache would have to be emptied.
const Font::GlyphBitmap& PageContainer::Glyph(const Face& face, int glyph) {
  auto [it, added] = glyphs.try_emplace({&face, glyph});
  if (added) it->second = face.font->RasterizeGlyph(glyph, face.size * scale);
  return it->second;
}

// Takes x and baseline in CSS pixels. The pen stays fractional and only each glyph's place is
// rounded, so spacing errors don't add up; the baseline is rounded once, which keeps all the
// glyphs on one row.
void PageContainer::DrawString(const Face& face, const std::string& text, float x, float baseline, Color32 color) {
  const float pixelSize = face.size * scale;
  float pen = x * scale;
  const int baselinePixel = static_cast<int>(std::lround(baseline * scale));
  int previous = -1;
  for (const char32_t c : DecodeUtf8(text)) {
    const int glyph = face.font->GlyphIndex(c);
    if (previous >= 0) pen += face.font->Kerning(previous, glyph, pixelSize);
    const Font::GlyphBitmap& bitmap = Glyph(face, glyph);
    // A glyph without coverage, such as a space, paints nothing but still moves the pen below.
    if (!bitmap.alpha.empty())
      canvas->DrawCoverage(bitmap, static_cast<int>(std::lround(pen + bitmap.origin.x)),
                           baselinePixel - static_cast<int>(bitmap.origin.y), color);
    pen += face.font->Advance(glyph, pixelSize);
    previous = glyph;
  }
}

void PageContainer::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                              litehtml::web_color color, const litehtml::position& pos) {
  const auto* face = reinterpret_cast<const Face*>(font);
  if (!face || !text || !canvas) return;
  // The box may be taller than the face (a list number gets the whole line): half-leading above.
  const float leading = static_cast<float>(pos.height) - face->ascent - face->descent;
  // With height 20, ascent 12 and descent 4 the leading is 4, so the baseline lies 2 + 12 = 14
  // below the top of the box.
  const float baseline = static_cast<float>(pos.y) + leading / 2 + face->ascent;
  DrawString(*face, text, static_cast<float>(pos.x), baseline, ToColor(color));
  if (face->decoration & litehtml::font_decoration_underline) {
    // A sixteenth of the font size, but at least one pixel: size 16 at scale 2 gives 2, while size
    // 6 at scale 1 would round to 0 and vanish.
    const int thickness = std::max(1, static_cast<int>(std::lround(face->size * scale / 16)));
    const int y = static_cast<int>(std::lround((baseline + face->size / 10) * scale));
    canvas->FillRect({ToPixels(pos.x), y, ToPixels(pos.width), thickness}, ToColor(color));
  }
  if (face->decoration & litehtml::font_decoration_linethrough) {
    const int thickness = std::max(1, static_cast<int>(std::lround(face->size * scale / 16)));
    // Three tenths of the font size above the baseline runs the line through the lower-case
    // letters.
    const int y = static_cast<int>(std::lround((baseline - face->size * 0.3f) * scale));
    canvas->FillRect({ToPixels(pos.x), y, ToPixels(pos.width), thickness}, ToColor(color));
  }
}

// Multiplying before dividing matters in integers: 10 pt gives 960 / 72 = 13, whereas 96 / 72
// taken first would be 1 and leave 10.
int PageContainer::pt_to_px(int pt) const { return pt * 96 / 72; }

int PageContainer::get_default_font_size() const { return 16; }

const litehtml::tchar_t* PageContainer::get_default_font_name() const { return "sans-serif"; }

void PageContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  if (!canvas) return;
  const Color32 color = ToColor(marker.color);
  switch (marker.marker_type) {
    case litehtml::list_style_type_none: return;
    case litehtml::list_style_type_disc:
    case litehtml::list_style_type_circle: {
      const PixelBox box = ToPixels(marker.pos);
      // Half the width as the radius of all four corners rounds the square box into a disc.
      const int r = box.width / 2;
      canvas->FillRect(box, color, {r, r, r, r});
      return;
    }
    case litehtml::list_style_type_square: canvas->FillRect(ToPixels(marker.pos), color); return;
    default: return;  // numbered markers come as text
  }
}

// Drops the query and fragment, so "img/a.png?v=2" names img/a.png and "#top" names nothing.
// Callers must take an empty result as no file.
std::string PageContainer::ResolvePath(const std::string& src, const std::string& baseurl) const {
  std::string relative = src.substr(0, src.find_first_of("?#"));
  if (relative.empty() || relative.find(':') != std::string::npos) return {};  // an address, not a file
  namespace fs = std::filesystem;
  fs::path base = baseurl.empty() ? fs::path(pageFolder) : fs::path(baseurl);
  // A base with an extension is taken for a file, such as the stylesheet path that import_css
  // hands back, and its folder is used instead.
  if (!baseurl.empty() && base.has_extension()) base = base.parent_path();
  // Normalizing makes "css/../img/a.png" and "img/a.png" the same key in the picture map.
  return (base / relative).lexically_normal().string();
}

// Returns null only when the source names no file; an unreadable picture gives an entry without a
// picture, so callers must test both. Failed entries are kept, which stops repeated reads and
// counts each missing path once. The pointer stays valid as the map grows.
PageContainer::LoadedPicture* PageContainer::FindPicture(const std::string& src, const std::string& baseurl) {
  std::string path = ResolvePath(src, baseurl);
  if (path.empty()) return nullptr;
  float density = 1;
  if (std::filesystem::path(path).extension() == ".svg") {
    // The last four characters are the extension just matched: "logo.svg" becomes "logo.png".
    path.replace(path.size() - 4, 4, ".png");
    density = 2;
  }
  auto [it, added] = pictures.try_emplace(path);
  if (added) {
    it->second.picture = Picture::LoadFile(path);
    it->second.density = density;
    if (!it->second.picture) ++picturesMissing;
  }
  return &it->second;
}

// The caller must have checked that the picture was loaded and that both sizes are positive. The
// result belongs to the source entry or its cache of scaled copies, so it must not be freed.
const Picture* PageContainer::ScaledPicture(LoadedPicture& loaded, int width, int height) {
  const Picture& source = *loaded.picture;
  if (source.Width() == width && source.Height() == height) return &source;
  // Height is cast to unsigned so that it fills only the low half of the key: 2 by 3 gives 2 *
  // 4294967296 + 3.
  const long long key = (static_cast<long long>(width) << 32) | static_cast<unsigned>(height);
  auto [it, added] = loaded.scaled.try_emplace(key);
  if (added) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The zero strides tell stb that rows are tightly packed; 4 is the number of channels.
    stbir_resize_uint8(source.Pixels().data(), source.Width(), source.Height(), 0, pixels.data(), width, height, 0, 4);
    it->second = std::make_shared<Picture>(width, height, std::move(pixels), source.Name());
  }
  return it->second.get();
}

void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
  FindPicture(src ? src : "", baseurl ? baseurl : "");
}

// Reports the size in CSS pixels: a PNG 300 pixels wide standing for a drawing has density 2 and
// counts as 150. A picture that cannot be had takes up no space.
void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                   litehtml::size& size) {
  const LoadedPicture* loaded = FindPicture(src ? src : "", baseurl ? baseurl : "");
  if (!loaded || !loaded->picture) {
    size.width = size.height = 0;
    return;
  }
  size.width = static_cast<int>(std::lround(static_cast<float>(loaded->picture->Width()) / loaded->density));
  size.height = static_cast<int>(std::lround(static_cast<float>(loaded->picture->Height()) / loaded->density));
}

void PageContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
  if (!canvas) return;
  if (bg.image.empty()) {
    const litehtml::border_radiuses& r = bg.border_radius;
    const CornerRadii radii{ToPixels(r.top_left_x), ToPixels(r.top_right_x), ToPixels(r.bottom_right_x),
                            ToPixels(r.bottom_left_x)};
    // The root's background fills the whole canvas, even where the page's own box ends earlier.
    const PixelBox box = bg.is_root ? PixelBox{0, 0, canvas->Width(), canvas->Height()} : ToPixels(bg.clip_box);
    canvas->FillRect(box, ToColor(bg.color), radii);
    return;
  }
  LoadedPicture* loaded = FindPicture(bg.image, bg.baseurl);
  if (!loaded || !loaded->picture) return;
  const PixelBox dest = ToPixels(litehtml::position(bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height));
  // Small boxes can round to nothing, and ScaledPicture needs a positive size.
  if (dest.width <= 0 || dest.height <= 0) return;
  // The picture may reach beyond the area it is meant to fill, so it is clipped there. The pop
  // below must follow on every path, or later painting would stay confined.
  canvas->PushClip(ToPixels(bg.clip_box));
  canvas->DrawPicture(*ScaledPicture(*loaded, dest.width, dest.height), dest.x, dest.y);
  canvas->PopClip();
}

// Each visible side is painted as a solid bar inside the box. Left and right come last, so at the
// corners they lie over top and bottom.
void PageContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& drawPos,
                                 bool) {
  if (!canvas) return;
  const PixelBox box = ToPixels(drawPos);
  const auto visible = [](const litehtml::border& b) {
    return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
  };
  if (visible(borders.top)) canvas->FillRect({box.x, box.y, box.width, ToPixels(borders.top.width)}, ToColor(borders.top.color));
  if (visible(borders.bottom)) {
    const int h = ToPixels(borders.bottom.width);
    canvas->FillRect({box.x, box.Bottom() - h, box.width, h}, ToColor(borders.bottom.color));
  }
  if (visible(borders.left)) canvas->FillRect({box.x, box.y, ToPixels(borders.left.width), box.height}, ToColor(borders.left.color));
  if (visible(borders.right)) {
    const int w = ToPixels(borders.right.width);
    canvas->FillRect({box.Right() - w, box.y, w, box.height}, ToColor(borders.right.color));
  }
}

void PageContainer::set_caption(const litehtml::tchar_t* caption) { title = caption ? caption : ""; }

void PageContainer::set_base_url(const litehtml::tchar_t*) {
  // Pages address their files relative to themselves.
}

void PageContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void PageContainer::on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) {
  // Links are followed by the view from their areas.
}

void PageContainer::set_cursor(const litehtml::tchar_t*) {
  // The view finds links from their areas.
}

void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters; changing one alone would corrupt
    // the character.
    if (u >= 0x80) continue;
    if (tt == litehtml::text_transform_uppercase) c = static_cast<char>(std::toupper(u));
    else if (tt == litehtml::text_transform_lowercase) c = static_cast<char>(std::tolower(u));
  }
}

// Hands back the stylesheet's own path as the base, so the addresses inside it resolve from its
// folder. If the file can't be read, the text stays as it came.
void PageContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
  const std::string path = ResolvePath(url, baseurl);
  if (path.empty()) return;
  if (auto bytes = ReadFileBytes(path)) text = std::move(*bytes);
  baseurl = path;
}

// An axis that is not valid is opened to the full canvas. PushClip still intersects with the
// enclosing clip, so this never widens what an outer element allows. Each call needs its del_clip.
void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool validX, bool validY) {
  if (!canvas) return;
  PixelBox box = ToPixels(pos);
  if (!validX) {
    box.x = 0;
    box.width = canvas->Width();
  }
  if (!validY) {
    box.y = 0;
    box.height = canvas->Height();
  }
  canvas->PushClip(box);
}

void PageContainer::del_clip() {
  if (canvas) canvas->PopClip();
}

// The width and the height of 800 are repeated in get_media_features; change them together, or
// media queries would judge a different viewport from the one laid out.
void PageContainer::get_client_rect(litehtml::position& client) const { client = litehtml::position(0, 0, layoutWidth, 800); }

// Returning null leaves litehtml to build its own element for the tag.
std::shared_ptr<litehtml::element> PageContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>&) {
  return nullptr;
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = layoutWidth;
  media.height = media.device_height = 800;
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "cs";
  culture = "CZ";
}

}  // namespace Engine
