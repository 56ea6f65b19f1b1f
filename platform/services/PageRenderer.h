#pragma once
// Draws an HTML page of the data folder into a picture: the whole document at a layout width,
// with its title and the areas of its links. A platform that draws pages installs a factory
// (the desktop builds); elsewhere Create() gives none. A renderer is used from one thread at a
// time and touches no engine state, so it may live on a worker thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Picture.h"

namespace Engine {

class Font;

// The faces a page's text is set in: sans-serif regular, bold, italic, bold italic and
// monospace (a missing face falls back to the regular one). They are loaded on the main
// thread; a renderer on another thread only asks them for metrics and glyph bitmaps, which
// read the font data and share nothing between calls.
struct PageFonts {
  std::shared_ptr<Font> regular, bold, italic, boldItalic, mono;
  // The DejaVu faces through Font::Load (call on the main thread).
  static PageFonts LoadDefault();
};

struct PageRequest {
  std::string path;             // the page file
  int width = 0;                // picture width in pixels
  float scale = 1;              // pixels per CSS pixel: the layout width is width / scale
  std::string userStylesheet;   // CSS applied after the page's own
  int maxHeight = 16384;        // the picture is cut at this height in pixels
  PageFonts fonts;
};

struct PageLink {
  // Document pixels of the picture, y down from the top.
  int x = 0, y = 0, width = 0, height = 0;
  std::string href;
};

enum class PageFailure { None, Missing, Empty, NotUtf8, TooLarge, Unreadable };

struct RenderedPage {
  std::shared_ptr<Picture> picture;  // none when the page could not be drawn
  int documentHeight = 0;            // in pixels, before any cut
  std::string title;
  std::vector<PageLink> links;
  PageFailure failure = PageFailure::None;
  std::string error;                 // why there is no picture (or why it was cut)
  bool cut = false;                  // the document is taller than the picture
  int picturesMissing = 0;           // <img> sources that could not be decoded

  // The href of the link at (x, y) in picture pixels, y down.
  std::optional<std::string> LinkAt(float x, float y) const;
};

class PageRenderer {
 public:
  virtual ~PageRenderer() = default;
  virtual RenderedPage Render(const PageRequest& request) = 0;

  using Factory = std::function<std::unique_ptr<PageRenderer>()>;
  // None where no factory is installed.
  static std::unique_ptr<PageRenderer> Create();
  static bool Available();
  static void SetFactory(Factory factory);
};

}  // namespace Engine
