#pragma once
// The page view that the HTML content talks to.
#include <string>

namespace Game {

class WebView {
 public:
  virtual ~WebView() = default;
  virtual void Open(const std::string& url) = 0;
  virtual void Close() = 0;
  virtual void Dispose() = 0;
  // Refits the view; the HTML content passes -1 for each edge.
  virtual void Resize(float topPixels, float leftPixels, float bottomPixels, float rightPixels) = 0;
};

}  // namespace Game
