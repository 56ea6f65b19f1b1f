/*
 * Loads TrueType fonts and answers metric, kerning and bitmap queries through stb_truetype. Load
 * turns a resource path into a file, keeps one result per file for the process and hands the bytes
 * to FromBytes, which checks them before the library parses them. The query methods then scale
 * font units by ScaleForSize and send glyph numbers through Data::Glyph, so an index outside the
 * font falls back to glyph 0.
 */
#include "platform/ui/Font.h"

#include <stb/stb_truetype.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/TrueTypeCheck.h"

namespace Engine {

// The library's info points into bytes rather than copying them, so bytes must stay unchanged and
// live as long as info; holding both behind one pointer keeps the address fixed.
struct Font::Data {
  std::string bytes;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
  int glyphCount = 0;
  // A glyph index the font holds (0, the missing-glyph box, for any other).
  int Glyph(int glyph) const { return glyph >= 0 && glyph < glyphCount ? glyph : 0; }
};

Font::Font(std::unique_ptr<Data> d, std::string fontName) : data(std::move(d)), name(std::move(fontName)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::string bytes, std::string fontName, std::string* error) {
  auto d = std::make_unique<Data>();
  d->bytes = std::move(bytes);
  // The rasterizer trusts the tables: only checked bytes reach it.
  const TrueTypeCheck check = CheckTrueType(d->bytes);
  if (!check.error.empty()) {
    if (error) *error = check.error;
    return nullptr;
  }
  const auto* raw = reinterpret_cast<const unsigned char*>(d->bytes.data());
  if (!stbtt_InitFont(&d->info, raw, check.fontOffset)) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  // An offset of 0 tells the library that the table is absent, so a font with an unusable kerning
  // table still loads and just loses that kerning.
  if (!check.kernUsable) d->info.kern = 0;
  if (!check.gposUsable) d->info.gpos = 0;
  d->glyphCount = check.glyphCount;
  stbtt_GetFontVMetrics(&d->info, &d->ascent, &d->descent, &d->lineGap);
  return std::shared_ptr<Font>(new Font(std::move(d), std::move(fontName)));
}

namespace {
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& resourcePath, bool logMissing) {
  // Fonts never change on disk while the program runs: one cache for the whole process.
  static std::mutex lock;
  static std::map<std::string, std::shared_ptr<Font>> byFile;
  std::string file = World::Current().resources().FindResourceFile(resourcePath, {".ttf", ".otf"});
  const std::string fileName = std::filesystem::path(resourcePath).filename().string();
  if (file.empty()) {
    // Only the last part of the path counts here: "Fonts/DejaVuSans" looks for DejaVuSans.ttf in
    // the system folder.
    const std::string system = kSystemFontFolder + fileName + ".ttf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(system, ec)) file = system;
  }
  if (file.empty()) {
    if (logMissing) Log::Error("Font '" + resourcePath + "' not found");
    return nullptr;
  }
  // Held through reading and parsing, so two threads asking for the same file cannot both load it.
  std::lock_guard<std::mutex> guard(lock);
  if (auto it = byFile.find(file); it != byFile.end()) return it->second;
  auto bytes = ReadFileBytes(file);
  std::string reason = "the file cannot be read";
  std::shared_ptr<Font> font = bytes ? FromBytes(std::move(*bytes), fileName, &reason) : nullptr;
  if (!font) {
    const std::string fallback = std::string(kSystemFontFolder) + "DejaVuSans.ttf";
    // Skips the second read when the damaged file is itself the fallback.
    auto fallbackBytes = file == fallback ? std::nullopt : ReadFileBytes(fallback);
    if (fallbackBytes) font = FromBytes(std::move(*fallbackBytes), "DejaVuSans");
    Log::Error("Font " + file + " couldn't be read (" + reason + ")" + (font ? "; using " + fallback : ""));
  }
  // Stores the fallback, or even null, under the requested file, so a bad file is read and logged
  // once.
  byFile[file] = font;
  return font;
}

int Font::GlyphIndex(char32_t codepoint) const {
  return data->Glyph(stbtt_FindGlyphIndex(&data->info, static_cast<int>(codepoint)));
}

// For a font of 2048 units per em at size 16 the scale is 16 / 2048, so an advance of 1024 units
// becomes 8 pixels.
float Font::ScaleForSize(float size) const { return stbtt_ScaleForMappingEmToPixels(&data->info, size); }
float Font::Ascent(float size) const { return static_cast<float>(data->ascent) * ScaleForSize(size); }
float Font::Descent(float size) const { return static_cast<float>(data->descent) * ScaleForSize(size); }
float Font::LineGap(float size) const { return static_cast<float>(data->lineGap) * ScaleForSize(size); }

float Font::Advance(int glyph, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&data->info, data->Glyph(glyph), &advance, &bearing);
  return static_cast<float>(advance) * ScaleForSize(size);
}

float Font::Kerning(int left, int right, float size) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&data->info, data->Glyph(left), data->Glyph(right))) * ScaleForSize(size);
}

Rect Font::GlyphBox(int glyph, float size) const {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // A glyph without an outline, such as a space, gives an empty rectangle.
  if (!stbtt_GetGlyphBox(&data->info, data->Glyph(glyph), &x0, &y0, &x1, &y1)) return Rect();
  const float s = ScaleForSize(size);
  return Rect::MinMaxRect(x0 * s, y0 * s, x1 * s, y1 * s);
}

Font::GlyphBitmap Font::RasterizeGlyph(int glyph, float size) const {
  constexpr int kMaxBitmapSide = 4096;  // a glyph box beyond it comes from a garbled font
  glyph = data->Glyph(glyph);
  GlyphBitmap out;
  const float s = ScaleForSize(size);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&data->info, glyph, s, s, &x0, &y0, &x1, &y1);
  out.width = x1 - x0;
  out.height = y1 - y0;
  // The library's bitmap box has y pointing down: y0 = -12 and y1 = 3 give a height of 15 and an
  // origin 12 above the baseline.
  out.origin = Vector2(static_cast<float>(x0), static_cast<float>(-y0));
  if (out.width <= 0 || out.height <= 0 || out.width > kMaxBitmapSide || out.height > kMaxBitmapSide) return GlyphBitmap{};
  out.alpha.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  stbtt_MakeGlyphBitmap(&data->info, out.alpha.data(), out.width, out.height, out.width, s, s, glyph);
  return out;
}

}  // namespace Engine
