#pragma once
// The page renderer of the desktop builds: pages laid out and painted by litehtml through a
// PageContainer. Checks the file first: a missing, empty, oversized or not UTF-8 page gives
// no picture and the reason.
#include <litehtml.h>

#include "platform/services/PageRenderer.h"

namespace Engine {

class LitehtmlPageRenderer : public PageRenderer {
 public:
  static constexpr std::size_t MaxPageBytes = 1 << 20;
  // With the view's texture window and the copy the upload makes, an open page stays
  // within 64 MB.
  static constexpr std::size_t MaxPictureBytes = 32u << 20;
  static constexpr int MaxWidth = 4096;

  LitehtmlPageRenderer();
  RenderedPage Render(const PageRequest& request) override;

 private:
  litehtml::context context;
};

}  // namespace Engine
