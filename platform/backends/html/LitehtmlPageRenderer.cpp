/*
 * Turns an HTML file into a picture with its title, full height and link areas. A static
 * initialiser registers the class with PageRenderer at program start. Render first rejects
 * unusable files and requests, then lays the page out in units of picture pixels divided by the
 * scale, paints it into a canvas and collects the links from the same layout. Layout and painting
 * share one PageContainer, which is lent the canvas only while the page is drawn.
 */
#include "platform/backends/html/LitehtmlPageRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/backends/html/MasterStylesheet.h"
#include "platform/backends/html/PageContainer.h"
#include "platform/engine/Resources.h"

namespace Engine {

namespace {

// Runs only if this object file is linked in: a linker may drop it from a static library when
// nothing else refers to it.
const bool installed = [] {
  PageRenderer::SetFactory([] { return std::make_unique<LitehtmlPageRenderer>(); });
  return true;
}();

// The lead byte gives the length, and the following bytes add six bits each: E2 82 AC gives 2,
// then 130, then 0x20AC. Overlong forms, surrogates and codes above 0x10FFFF are refused.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Checks the length before the following bytes are read, so a sequence cut off at the end
    // fails. C0 and C1 could only start overlong forms.
    if (length == 0 || i + length > text.size() || (length == 2 && c < 0xC2)) return false;
    char32_t code = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
      return false;
    i += length;
  }
  return true;
}

bool IsBlank(const std::string& text) {
  // The cast matters, as isspace is undefined for negative values. An empty text counts as blank.
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The areas of every a[href] below el, in document pixels.
void CollectLinks(const litehtml::element::ptr& el, float scale, std::vector<PageLink>& links) {
  const char* tag = el->get_tagName();
  const char* href = el->get_attr("href");
  if (tag && href && std::string(tag) == "a") {
    litehtml::position::vector boxes;
    if (el->get_display() != litehtml::display_inline) {
      boxes.push_back(el->get_placement());
    } else {
      // Inline boxes are placed in the content box of the block that holds the line.
      litehtml::element::ptr block = el->parent();
      while (block && block->parent() && block->get_display() == litehtml::display_inline) block = block->parent();
      const litehtml::position origin = block ? block->get_placement() : litehtml::position();
      // A link that wraps over several lines has several boxes, and each becomes a PageLink with
      // the same href.
      el->get_inline_boxes(boxes);
      for (litehtml::position& box : boxes) {
        box.x += origin.x;
        box.y += origin.y;
      }
    }
    for (const litehtml::position& box : boxes) {
      PageLink link;
      // Converts layout units to picture pixels: at scale 1.5 a box at x 3 with width 5 gives 4.5
      // and 7.5, stored as 4 and 8.
      link.x = static_cast<int>(std::floor(static_cast<float>(box.x) * scale));
      link.y = static_cast<int>(std::floor(static_cast<float>(box.y) * scale));
      link.width = static_cast<int>(std::ceil(static_cast<float>(box.width) * scale));
      link.height = static_cast<int>(std::ceil(static_cast<float>(box.height) * scale));
      link.href = href;
      links.push_back(std::move(link));
    }
  }
  for (std::size_t i = 0; i < el->get_children_count(); ++i) CollectLinks(el->get_child(static_cast<int>(i)), scale, links);
}

}  // namespace

// Loaded once into the context that each Render call shares.
LitehtmlPageRenderer::LitehtmlPageRenderer() { context.load_master_stylesheet(PageMasterStylesheet); }

RenderedPage LitehtmlPageRenderer::Render(const PageRequest& request) {
  RenderedPage page;
  std::optional<std::string> html = ReadFileBytes(request.path);
  const auto fail = [&page](PageFailure failure, const char* reason) {
    page.failure = failure;
    page.error = reason;
    return page;
  };
  if (!html) return fail(PageFailure::Missing, "the page file is missing");
  if (html->size() > MaxPageBytes) return fail(PageFailure::TooLarge, "the page file is larger than 1 MB");
  if (IsBlank(*html)) return fail(PageFailure::Empty, "the page file is empty");
  if (!IsUtf8(*html)) return fail(PageFailure::NotUtf8, "the page is not UTF-8 text");
  if (!request.fonts.regular) return fail(PageFailure::Unreadable, "no font for the page");
  // Written as a negated comparison so that a NaN scale fails too.
  if (request.width <= 0 || request.width > MaxWidth || !(request.scale > 0))
    return fail(PageFailure::Unreadable, "the picture width is out of range");

  const float scale = request.scale;
  // A width of 800 pixels at scale 1.5 is laid out as 533 units.
  const int layoutWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(request.width) / scale)));
  // Appended last, so at equal specificity its rules win over the page's own. It comes after the
  // size check and does not count towards the limit.
  if (!request.userStylesheet.empty()) *html += "<style>" + request.userStylesheet + "</style>";
  // Declared before the document, which keeps a pointer to it and hands its fonts back when
  // destroyed.
  PageContainer container(std::filesystem::path(request.path).parent_path().string(), request.fonts, layoutWidth, scale);
  litehtml::document::ptr document = litehtml::document::createFromUTF8(html->c_str(), &container, &context);
  if (!document) return fail(PageFailure::Unreadable, "the page could not be read");
  document->render(layoutWidth);
  page.documentHeight = static_cast<int>(std::ceil(static_cast<float>(document->height()) * scale));
  // Four bytes a pixel: width 1000 allows 8388 rows, and the greatest width, 4096, still 2048.
  // request.maxHeight must be at least 1, since clamp needs an upper bound no lower than its lower
  // one.
  const int heightCap = std::min(request.maxHeight, static_cast<int>(MaxPictureBytes / (static_cast<std::size_t>(request.width) * 4)));
  const int height = std::clamp(page.documentHeight, 1, heightCap);
  // A cut page still has a picture; error then carries a note while failure stays as it was.
  if (page.documentHeight > height) {
    page.cut = true;
    page.error = "the page is " + std::to_string(page.documentHeight) + " px tall, cut at " + std::to_string(height) + " px";
  }
  RgbaCanvas canvas(request.width, height, Color32{255, 255, 255, 255});
  container.SetCanvas(&canvas);
  // The clip is in layout units, so the pixel height is divided by the scale and rounded up to
  // include the last row.
  const litehtml::position clip(0, 0, layoutWidth, static_cast<int>(std::ceil(static_cast<float>(height) / scale)));
  document->draw(0, 0, 0, &clip);
  // The canvas is destroyed before the container, which must not keep the pointer.
  container.SetCanvas(nullptr);
  page.picture = std::make_shared<Picture>(request.width, height, canvas.TakePixels(), request.path);
  page.title = container.Title();
  page.picturesMissing = container.PicturesMissing();
  // Links below a cut are listed as well, so their areas can lie outside the picture.
  CollectLinks(document->root(), scale, page.links);
  return page;
}

}  // namespace Engine
