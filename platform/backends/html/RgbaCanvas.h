#pragma once
// An RGBA picture that a page is painted into: rectangles with rounded corners, glyph
// coverage and pictures, blended source-over, inside a stack of clip rectangles. Callers
// give device pixels.
#include <cstdint>
#include <vector>

#include "platform/math/Types.h"
#include "platform/ui/Font.h"

namespace Engine {

class Picture;

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  PixelBox Intersect(const PixelBox& other) const;
};

// Corner radii in device pixels: top-left, top-right, bottom-right, bottom-left.
struct CornerRadii {
  int topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
  bool Any() const { return topLeft || topRight || bottomRight || bottomLeft; }
};

class RgbaCanvas {
 public:
  RgbaCanvas(int width, int height, Color32 background);

  int Width() const { return width; }
  int Height() const { return height; }
  void PushClip(const PixelBox& box);
  void PopClip();
  void FillRect(const PixelBox& box, Color32 color, const CornerRadii& radii = {});
  // Coverage rows from the top, its top-left corner at (x, y).
  void DrawCoverage(const Font::GlyphBitmap& glyph, int x, int y, Color32 color);
  // A picture of exactly the box's size (scaled by the caller), drawn at the box's corner.
  void DrawPicture(const Picture& picture, int x, int y);
  std::vector<std::uint8_t> TakePixels() { return std::move(pixels); }

 private:
  void Blend(std::uint8_t* pixel, Color32 color, int coverage) const;
  const PixelBox& Clip() const { return clips.back(); }

  int width, height;
  std::vector<std::uint8_t> pixels;
  std::vector<PixelBox> clips;
};

}  // namespace Engine
