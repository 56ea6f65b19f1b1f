/*
 * Turns a sprite, a rectangle and the fill settings into a small polygon ready to draw. The shape
 * is built first in a unit square with (0, 0) at the bottom left; each point is then scaled into
 * the rectangle DrawingRect picks, so the same numbers serve as position and texture coordinates.
 * Radial fills go through RadialOf for the geometry and RadialPolygon for the vertices, while the
 * other shapes are four corners, shrunk along one axis for a straight fill. Replacing the sprite
 * marks the layout dirty, since the preferred size is derived from it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/math/MathUtils.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Image, "Image")

void Image::DeclareFields(FieldList& f) {
  Graphic::DeclareFields(f);
  f.AddProperty("sprite", &Image::SpritePath, &Image::SetSpritePath);
  f.Add("imageType", &Image::type);
  f.Add("fillMethod", &Image::fillMethod);
  f.AddProperty("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  f.Add("fillOrigin", &Image::fillOrigin);
  f.Add("fillClockwise", &Image::fillClockwise);
  f.Add("preserveAspect", &Image::preserveAspect);
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
  sprite = std::move(value);
  // A sprite handed in directly comes with no path, so the old one is dropped rather than left
  // naming another picture.
  spritePath.clear();
  SetLayoutDirty();
}

void Image::SetSpritePath(const std::string& path) {
  sprite = path.empty() ? nullptr : Sprite::Load(path);
  spritePath = path;
  SetLayoutDirty();
}

void Image::SetFillAmount(float value) { fillAmount = Clamp01(value); }

float Image::PixelsPerUnit() const {
  // A density of 200 on a canvas with reference 100 gives 2, so a sprite 400 pixels wide prefers
  // 200 units.
  const float spriteDensity = sprite ? sprite->pixelsPerUnit : 100.0f;
  const Canvas* canvas = GetCanvas();
  return spriteDensity / (canvas ? canvas->ReferencePixelsPerUnit() : 100.0f);
}

float Image::PreferredWidth() const { return sprite ? sprite->Width() / PixelsPerUnit() : 0.0f; }
float Image::PreferredHeight() const { return sprite ? sprite->Height() / PixelsPerUnit() : 0.0f; }

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!sprite || !rect) return;
  // With both anchors at one point the size delta is the whole size, not an addition to a
  // stretched span.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

Engine::Rect Image::DrawingRect() const {
  const RectTransform* rt = GetRectTransform();
  Engine::Rect r = rt ? rt->GetRect() : Engine::Rect();
  // Both heights are divisors below. Without a transform r is the empty default rectangle, so this
  // also returns before rt is dereferenced.
  if (!preserveAspect || !sprite || sprite->Height() <= 0 || r.Height() <= 0) return r;
  const float spriteRatio = sprite->Width() / sprite->Height();
  const Vector2 pivot = rt->Pivot();
  // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1: it keeps the width, gets height
  // 50, and a pivot y of 0.5 leaves 25 below it.
  if (spriteRatio > r.Width() / r.Height()) {
    const float height = r.Width() / spriteRatio;
    return Engine::Rect(r.X(), r.Y() + (r.Height() - height) * pivot.y, r.Width(), height);
  }
  const float width = r.Height() * spriteRatio;
  return Engine::Rect(r.X() + (r.Width() - width) * pivot.x, r.Y(), width, r.Height());
}

namespace {

constexpr float kQuarter = Pi * 0.5f;

// Where the ray from c along d leaves the unit square.
Vector2 ExitPoint(const Vector2& c, const Vector2& d) {
  // The nearest side ahead wins: from (0.5, 0.5) along (1, 0), t is 0.5. The 1e-6 threshold
  // matters at corners, where a cosine that should be 0 can round slightly negative and would
  // otherwise give t = 0, collapsing the edge onto c.
  float t = Infinity;
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] > 1e-6f) t = std::min(t, (1.0f - c[axis]) / d[axis]);
    else if (d[axis] < -1e-6f) t = std::min(t, -c[axis] / d[axis]);
  }
  return c + d * t;
}

Vector2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

struct RadialFill {
  Vector2 centre;
  float start;  // radians, counter-clockwise from +x
  float total;
};

// Centre, first edge and full sweep of a radial fill, in the normalised square.
RadialFill RadialOf(Image::FillMethod method, int origin, bool clockwise) {
  // Folds any origin into 0..3, negative ones included: -1 becomes 3 and 5 becomes 1.
  const int o = ((origin % 4) + 4) % 4;
  if (method == Image::FillMethod::Radial360) {
    static const float starts[4] = {-kQuarter, 0, kQuarter, 2 * kQuarter};  // bottom, right, top, left
    return {{0.5f, 0.5f}, starts[o], 4 * kQuarter};
  }
  if (method == Image::FillMethod::Radial180) {
    static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
    static const float clockwiseStarts[4] = {2 * kQuarter, kQuarter, 0, -kQuarter};
    // The two directions start at opposite ends of the same half turn: from the bottom edge,
    // clockwise runs from pi down to 0, counter-clockwise from 0 up to pi.
    const float start = clockwise ? clockwiseStarts[o] : clockwiseStarts[o] - 2 * kQuarter;
    return {centres[o], start, 2 * kQuarter};
  }
  static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom left, top left, top right, bottom right
  static const float clockwiseStarts[4] = {kQuarter, 0, -kQuarter, 2 * kQuarter};
  const float start = clockwise ? clockwiseStarts[o] : clockwiseStarts[o] - kQuarter;
  return {corners[o], start, kQuarter};
}

// Lists the centre, the point where the first edge leaves the square, the corners swept over, then
// the last edge's exit. Half of a clockwise 360 fill from the bottom gives (0.5, 0.5), (0.5, 0),
// (0, 0), (0, 1), (0.5, 1): the left half.
std::vector<Vector2> RadialPolygon(const RadialFill& fill, float amount, bool clockwise) {
  const float sign = clockwise ? -1.0f : 1.0f;
  const float sweep = fill.total * amount;
  std::vector<std::pair<float, Vector2>> corners;
  for (const Vector2 q : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    // A quarter fill is centred on a corner, which has no direction from itself.
    if (q == fill.centre) continue;
    const Vector2 d = q - fill.centre;
    // phi is how far the sweep must turn to reach this corner, folded into one full turn so that
    // it can be compared with sweep and sorted.
    float phi = sign * (std::atan2(d.y, d.x) - fill.start);
    phi = std::fmod(phi, 4 * kQuarter);
    if (phi < 0) phi += 4 * kQuarter;
    // The margins leave out corners lying on the first or last edge, which ExitPoint already
    // supplies.
    if (phi > 1e-5f && phi < sweep - 1e-5f) corners.emplace_back(phi, q);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector2> points{fill.centre, ExitPoint(fill.centre, Direction(fill.start))};
  for (const auto& corner : corners) points.push_back(corner.second);
  points.push_back(ExitPoint(fill.centre, Direction(fill.start + sign * sweep)));
  return points;
}

}  // namespace

std::vector<UIVertex> Image::FillPolygon() const {
  std::vector<UIVertex> out;
  FillPolygon(out);
  return out;
}

void Image::FillPolygon(std::vector<UIVertex>& out) const {
  out.clear();
  const Engine::Rect r = DrawingRect();
  const auto add = [&](const Vector2& uv) { out.push_back({r.Min() + uv * r.Size(), uv}); };
  const bool filled = type == Type::Filled;
  if (filled && fillAmount <= 0) return;
  if (filled && fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) {
    for (const Vector2& uv : RadialPolygon(RadialOf(fillMethod, fillOrigin, fillClockwise), fillAmount, fillClockwise))
      add(uv);
    return;
  }
  Vector2 square[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (filled) {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // At an amount of 0.25 the coordinates 0 and 1 become 0.75 and 1 for origin 1, otherwise 0 and
    // 0.25. The texture coordinates shrink too, so the picture is cut off, not squeezed.
    for (Vector2& p : square) p[axis] = fillOrigin == 1 ? 1.0f - (1.0f - p[axis]) * fillAmount : p[axis] * fillAmount;
  }
  for (const Vector2& uv : square) add(uv);
}

}  // namespace Engine
