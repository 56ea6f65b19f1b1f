#pragma once
// Camera-facing geometry built on the CPU each frame: line renderers as ribbons and particles
// as billboards, both as plain triangle lists of coloured, textured vertices. No OpenGL here.
#include <vector>

#include "platform/math/Types.h"

namespace Engine {

struct SpriteVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

Color32 ToColor32(const Color& color);

// Where the viewer is: a perspective eye sees a point from the eye's position, an orthographic
// one along its forward everywhere. pixelSize: the height one pixel covers, at depth 1 for a
// perspective view, everywhere for an orthographic one (0: not known).
struct ViewPoint {
  Vector3 eye{0.0f};
  Vector3 forward{0, 0, 1};
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  bool orthographic = false;
  float pixelSize = 0.0f;
  // Unit direction from the point towards the viewer.
  Vector3 TowardsViewer(const Vector3& point) const;
  // The world size of one pixel at the point.
  float PixelSizeAt(const Vector3& point) const;
};

// Room AppendRibbon works in, kept between calls so that it does not allocate each frame.
struct RibbonScratch {
  std::vector<Vector3> points;
  std::vector<float> along;
  std::vector<SpriteVertex> edge;
};

struct RibbonStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
};

// The polyline as a flat strip facing the viewer: the width and colour go linearly with the
// distance along the line from the start values to the end values; u runs 0..1 along the line,
// v 0..1 across. Corners are mitred (at most twice the width). Where the strip would be
// narrower than a pixel it is drawn one pixel wide with its alpha reduced in proportion, so
// thin wires stay visible far away. Points that bend the line by less than a third of a pixel
// are left out. Fewer than two distinct points add nothing.
void AppendRibbon(const std::vector<Vector3>& points, const RibbonStyle& style, const ViewPoint& view,
                  RibbonScratch& scratch, std::vector<SpriteVertex>& out);

// A square of side size centred on the point, in the viewer's right-up plane, uv 0..1.
void AppendBillboard(const Vector3& center, float size, const Color& color, const ViewPoint& view,
                     std::vector<SpriteVertex>& out);

}  // namespace Engine
