/*
 * Keeps the one process-wide factory for page renderers and answers the queries on fonts and links
 * that need no renderer. SetFactory() has to run before Create() can give anything but null.
 */
#include "platform/services/PageRenderer.h"

#include "platform/ui/Font.h"

namespace Engine {

namespace {
// A function-local static is built on first use, so a factory can be installed even during static
// initialisation.
PageRenderer::Factory& InstalledFactory() {
  static PageRenderer::Factory factory;
  return factory;
}
}  // namespace

PageFonts PageFonts::LoadDefault() {
  PageFonts fonts;
  fonts.regular = Font::Load(Font::DefaultFont);
  fonts.bold = Font::Load("Fonts/DejaVuSans-Bold");
  fonts.italic = Font::Load("Fonts/DejaVuSans-Oblique");
  fonts.boldItalic = Font::Load("Fonts/DejaVuSans-BoldOblique");
  fonts.mono = Font::Load("Fonts/DejaVuSansMono");
  return fonts;
}

std::optional<std::string> RenderedPage::LinkAt(float x, float y) const {
  // Right and bottom edges are exclusive: x 10 with width 5 covers 10 up to, but not including,
  // 15. Where areas overlap, the first link in the list wins.
  for (const PageLink& link : links)
    if (x >= static_cast<float>(link.x) && x < static_cast<float>(link.x + link.width) &&
        y >= static_cast<float>(link.y) && y < static_cast<float>(link.y + link.height))
      return link.href;
  return std::nullopt;
}

std::unique_ptr<PageRenderer> PageRenderer::Create() {
  return InstalledFactory() ? InstalledFactory()() : nullptr;
}

bool PageRenderer::Available() { return static_cast<bool>(InstalledFactory()); }

void PageRenderer::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

}  // namespace Engine
