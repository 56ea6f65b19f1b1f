/*
 * Paints by cutting each shape to the current clip and passing the remaining pixels to Blend. The
 * constructor puts the whole canvas at the bottom of the clip stack and PushClip only ever narrows
 * the top, so a clip can't reach outside the buffer and the pixel loops need no bounds checks of
 * their own. TakePixels moves the buffer out, so painting must be finished by then.
 */
#include "platform/backends/html/RgbaCanvas.h"

#include <algorithm>

#include "platform/ui/Picture.h"

namespace Engine {

// Boxes that don't meet give size 0 rather than a negative one: spans 0 to 10 and 20 to 30 yield
// left 20, right 10, width 0.
PixelBox PixelBox::Intersect(const PixelBox& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

RgbaCanvas::RgbaCanvas(int w, int h, Color32 background)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = background.r;
    pixels[i + 1] = background.g;
    pixels[i + 2] = background.b;
    pixels[i + 3] = background.a;
  }
  clips.push_back({0, 0, w, h});
}

void RgbaCanvas::PushClip(const PixelBox& box) { clips.push_back(Clip().Intersect(box)); }

void RgbaCanvas::PopClip() {
  // The canvas-sized entry is never removed, so Clip() has a rectangle even after a surplus pop.
  if (clips.size() > 1) clips.pop_back();
}

// Coverage from 0 to 255 scales the colour's alpha: alpha 128 at coverage 128 gives 64, leaving
// 191 parts of the old pixel. The colour is expected without premultiplied alpha.
void RgbaCanvas::Blend(std::uint8_t* pixel, Color32 color, int coverage) const {
  const int a = color.a * coverage / 255;
  if (a <= 0) return;
  const int keep = 255 - a;
  // Adding 127 before the division rounds to the nearest value instead of down.
  pixel[0] = static_cast<std::uint8_t>((color.r * a + pixel[0] * keep + 127) / 255);
  pixel[1] = static_cast<std::uint8_t>((color.g * a + pixel[1] * keep + 127) / 255);
  pixel[2] = static_cast<std::uint8_t>((color.b * a + pixel[2] * keep + 127) / 255);
  // An opaque pixel stays opaque, as a + 255 * keep / 255 is 255.
  pixel[3] = static_cast<std::uint8_t>(a + pixel[3] * keep / 255);
}

namespace {
// Whether the pixel centre (px, py) lies outside the rounded corner of radius r whose circle
// centre is (cx, cy); only called for pixels in the corner's square.
bool OutsideCorner(int px, int py, int cx, int cy, int r) {
  const float dx = static_cast<float>(px - cx) + 0.5f, dy = static_cast<float>(py - cy) + 0.5f;
  return dx * dx + dy * dy > static_cast<float>(r * r);
}
}  // namespace

void RgbaCanvas::FillRect(const PixelBox& box, Color32 color, const CornerRadii& radii) {
  const PixelBox area = box.Intersect(Clip());
  if (area.width <= 0 || area.height <= 0 || color.a == 0) return;
  for (int py = area.y; py < area.Bottom(); ++py) {
    std::uint8_t* row = pixels.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(width)) * 4;
    for (int px = area.x; px < area.Right(); ++px) {
      if (radii.Any()) {
        // Distances are taken from the full box, not the clipped area, so a clip cuts through a
        // rounded corner without reshaping it.
        const int left = px - box.x, right = box.Right() - 1 - px, top = py - box.y, bottom = box.Bottom() - 1 - py;
        if ((left < radii.topLeft && top < radii.topLeft &&
             OutsideCorner(px, py, box.x + radii.topLeft, box.y + radii.topLeft, radii.topLeft)) ||
            (right < radii.topRight && top < radii.topRight &&
             OutsideCorner(px, py, box.Right() - radii.topRight - 1, box.y + radii.topRight, radii.topRight)) ||
            (right < radii.bottomRight && bottom < radii.bottomRight &&
             OutsideCorner(px, py, box.Right() - radii.bottomRight - 1, box.Bottom() - radii.bottomRight - 1,
                           radii.bottomRight)) ||
            (left < radii.bottomLeft && bottom < radii.bottomLeft &&
             OutsideCorner(px, py, box.x + radii.bottomLeft, box.Bottom() - radii.bottomLeft - 1, radii.bottomLeft)))
          continue;
      }
      Blend(row + static_cast<std::size_t>(px) * 4, color, 255);
    }
  }
}

void RgbaCanvas::DrawCoverage(const Font::GlyphBitmap& glyph, int x, int y, Color32 color) {
  const PixelBox area = PixelBox{x, y, glyph.width, glyph.height}.Intersect(Clip());
  for (int py = area.y; py < area.Bottom(); ++py) {
    // Subtracting y picks the matching glyph row when the top is clipped: with y at -3, canvas row
    // 0 reads glyph row 3.
    const std::uint8_t* coverage = glyph.alpha.data() + static_cast<std::size_t>(py - y) * glyph.width;
    std::uint8_t* row = pixels.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(width)) * 4;
    for (int px = area.x; px < area.Right(); ++px)
      Blend(row + static_cast<std::size_t>(px) * 4, color, coverage[px - x]);
  }
}

void RgbaCanvas::DrawPicture(const Picture& picture, int x, int y) {
  const PixelBox area = PixelBox{x, y, picture.Width(), picture.Height()}.Intersect(Clip());
  const std::uint8_t* source = picture.Pixels().data();
  for (int py = area.y; py < area.Bottom(); ++py) {
    std::uint8_t* row = pixels.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(width)) * 4;
    const std::uint8_t* from = source + (static_cast<std::size_t>(py - y) * picture.Width()) * 4;
    for (int px = area.x; px < area.Right(); ++px) {
      const std::uint8_t* s = from + static_cast<std::size_t>(px - x) * 4;
      // The picture's alpha goes in as coverage of an opaque colour, since 255 * s[3] / 255 is
      // exactly s[3].
      Blend(row + static_cast<std::size_t>(px) * 4, Color32{s[0], s[1], s[2], 255}, s[3]);
    }
  }
}

}  // namespace Engine
