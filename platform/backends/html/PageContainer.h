#pragma once
// The document container of one page: sets its text in the page fonts, loads its stylesheets
// and pictures from files beside the page, and paints into an RGBA canvas. Layout happens in
// CSS pixels; painting multiplies by the scale. A drawing (.svg) is read as the PNG of the same
// name, made at twice its size when the content is built.
#include <litehtml.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/html/RgbaCanvas.h"
#include "platform/services/PageRenderer.h"

namespace Engine {

class PageContainer : public litehtml::document_container {
 public:
  PageContainer(std::string pageFolder, PageFonts fonts, int layoutWidth, float scale);

  void SetCanvas(RgbaCanvas* value) { canvas = value; }
  const std::string& Title() const { return title; }
  int PicturesMissing() const { return picturesMissing; }

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr font) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override;
  const litehtml::tchar_t* get_default_font_name() const override;
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redrawOnReady) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& size) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& drawPos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t* caption) override;
  void set_base_url(const litehtml::tchar_t* baseUrl) override;
  void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t* cursor) override;
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& radius, bool validX,
                bool validY) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tagName,
                                                    const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  struct Face {
    const Font* font = nullptr;
    float size = 16;  // CSS pixels per em
    unsigned decoration = 0;
    float ascent = 0;   // CSS pixels above the baseline
    float descent = 0;  // CSS pixels below the baseline
  };
  struct LoadedPicture {
    std::shared_ptr<Picture> picture;  // none when unreadable
    float density = 1;                 // picture pixels per CSS pixel
    std::map<long long, std::shared_ptr<Picture>> scaled;  // by width << 32 | height
  };

  std::string ResolvePath(const std::string& src, const std::string& baseurl) const;
  LoadedPicture* FindPicture(const std::string& src, const std::string& baseurl);
  const Picture* ScaledPicture(LoadedPicture& loaded, int width, int height);
  const Font::GlyphBitmap& Glyph(const Face& face, int glyph);
  PixelBox ToPixels(const litehtml::position& pos) const;
  int ToPixels(int cssLength) const;
  void DrawString(const Face& face, const std::string& text, float x, float baseline, Color32 color);

  std::string pageFolder;
  PageFonts fonts;
  int layoutWidth;
  float scale;
  RgbaCanvas* canvas = nullptr;
  std::vector<std::unique_ptr<Face>> faces;
  std::map<std::string, LoadedPicture> pictures;  // by resolved path
  std::map<std::pair<const Face*, int>, Font::GlyphBitmap> glyphs;
  std::string title;
  int picturesMissing = 0;
};

}  // namespace Engine
