#include "platform/backends/gl/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/VectorMath.h"

namespace Engine {
namespace {

std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The unit side vector of a direction seen from the viewer; zero when the viewer looks along
// the direction (or there is none).
Vector3 SideOf(const Vector3& direction, const Vector3& towardsViewer) {
  return Normalize(Cross(direction, towardsViewer));
}

// The distance of the point from the segment a-b.
float DistanceFromSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(point - (a + ab * t));
}

// Whether the points between first and last all lie within a third of a pixel of the
// segment from first to last.
bool BendsLessThanAPixel(const std::vector<Vector3>& points, std::size_t first, std::size_t last,
                         const ViewPoint& view) {
  for (std::size_t i = first + 1; i < last; ++i)
    if (DistanceFromSegment(points[i], points[first], points[last]) >= view.PixelSizeAt(points[i]) / 3.0f)
      return false;
  return true;
}

// Keeps of the polyline (and of the distances along it) the ends and the points that bend it
// by a third of a pixel or more: a sagging wire far away becomes a few segments, not dozens
// of triangles a pixel or two long. The kept points stay where they were.
void DropStraightPoints(std::vector<Vector3>& points, std::vector<float>& along, const ViewPoint& view) {
  const std::size_t n = points.size();
  std::size_t kept = 0;
  for (std::size_t anchor = 0; anchor + 1 < n;) {
    std::size_t end = anchor + 1;
    while (end + 1 < n && BendsLessThanAPixel(points, anchor, end + 1, view)) ++end;
    // Writes go at or before end; later reads are after it.
    ++kept;
    points[kept] = points[end];
    along[kept] = along[end];
    anchor = end;
  }
  points.resize(kept + 1);
  along.resize(kept + 1);
}

}  // namespace

Color32 ToColor32(const Color& color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

Vector3 ViewPoint::TowardsViewer(const Vector3& point) const {
  const Vector3 towards = orthographic ? Vector3(0.0f) : Normalize(eye - point);
  return towards == Vector3(0.0f) ? -forward : towards;
}

float ViewPoint::PixelSizeAt(const Vector3& point) const {
  return orthographic ? pixelSize : pixelSize * std::max(glm::dot(point - eye, forward), 0.0f);
}

void AppendRibbon(const std::vector<Vector3>& input, const RibbonStyle& style, const ViewPoint& view,
                  RibbonScratch& scratch, std::vector<SpriteVertex>& out) {
  // Repeated points carry no direction.
  std::vector<Vector3>& points = scratch.points;
  points.clear();
  for (const Vector3& p : input)
    if (points.empty() || glm::length(p - points.back()) > NormalizeEpsilon) points.push_back(p);
  if (points.size() < 2) return;

  std::vector<float>& along = scratch.along;
  along.assign(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
  const float total = along.back();
  DropStraightPoints(points, along, view);
  const std::size_t n = points.size();

  std::vector<SpriteVertex>& edge = scratch.edge;
  edge.resize(2 * n);
  Vector3 lastSide = view.up;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 towards = view.TowardsViewer(points[i]);
    const Vector3 sideIn = i > 0 ? SideOf(points[i] - points[i - 1], towards) : Vector3(0.0f);
    const Vector3 sideOut = i + 1 < n ? SideOf(points[i + 1] - points[i], towards) : Vector3(0.0f);
    Vector3 side = Normalize(sideIn + sideOut);
    float scale = 1.0f;
    if (side != Vector3(0.0f)) {
      // Mitre: keep the strip's width across each segment, but at most double it.
      const Vector3 reference = sideIn != Vector3(0.0f) ? sideIn : sideOut;
      scale = 1.0f / std::max(glm::dot(side, reference), 0.5f);
      lastSide = side;
    } else {
      side = lastSide;
    }
    const float t = along[i] / total;
    float width = style.startWidth + (style.endWidth - style.startWidth) * t;
    Color mixed = Mix(style.startColor, style.endColor, t);
    if (const float pixel = view.PixelSizeAt(points[i]); width < pixel) {
      mixed.a *= std::max(width, 0.0f) / pixel;
      width = pixel;
    }
    const float halfWidth = 0.5f * width * scale;
    const Color32 color = ToColor32(mixed);
    edge[2 * i] = {points[i] + side * halfWidth, Vector2(t, 1.0f), color};
    edge[2 * i + 1] = {points[i] - side * halfWidth, Vector2(t, 0.0f), color};
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const SpriteVertex &a = edge[2 * i], &b = edge[2 * i + 1], &c = edge[2 * i + 2], &d = edge[2 * i + 3];
    out.insert(out.end(), {a, c, b, b, c, d});
  }
}

void AppendBillboard(const Vector3& center, float size, const Color& color, const ViewPoint& view,
                     std::vector<SpriteVertex>& out) {
  const Vector3 right = view.right * (0.5f * size);
  const Vector3 up = view.up * (0.5f * size);
  const Color32 c = ToColor32(color);
  const SpriteVertex a{center - right - up, Vector2(0, 0), c}, b{center + right - up, Vector2(1, 0), c},
      d{center + right + up, Vector2(1, 1), c}, e{center - right + up, Vector2(0, 1), c};
  out.insert(out.end(), {a, e, d, a, d, b});
}

}  // namespace Engine
