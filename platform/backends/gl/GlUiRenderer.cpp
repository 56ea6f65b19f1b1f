/*
 * Turns the canvases collected once per frame into batched triangles and draws them with the
 * shared sprite program and buffer. Initialise has to run first with a GL context current, and
 * BeginFrame before the frame's draws, since DrawForCamera and DrawOverlays both walk the list it
 * fills. For each canvas DrawCanvas empties the shared vertex and batch lists, lets the Add
 * methods append through AddTriangle, uploads the vertices at once and draws batch by batch with a
 * scissor box. The cursor reuses the same vertex list, so its content is valid only until the next
 * canvas or cursor is drawn.
 */
#include "platform/backends/gl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/gl/GlBlendMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix.h"
#include "platform/render/Camera.h"
#include "platform/render/Cursor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {

// The w of 1 lets the matrix's translation apply. The resulting w is dropped, so this suits affine
// matrices, not projections.
Vector3 ToWorld(const Matrix4x4& m, const Vector2& local) { return Vector3(m * Vector4(local, 0.0f, 1.0f)); }

// The live camera a screen-space camera canvas is drawn by; none draws it as an overlay.
const Camera* CameraOf(const Canvas& root) {
  const GameObject* object = root.WorldCamera().Get();
  const Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

// Layer n is bit n of the mask: a canvas on layer 5 needs the bit worth 32.
bool OnMask(const Camera& camera, const Canvas& canvas) {
  return (camera.CullingMask() & (1 << canvas.gameObject().Layer())) != 0;
}

// Pixels x0, y0, x1, y1 whose centres lie in both rectangles.
bool ScissorOf(const Rect& viewport, const std::optional<Rect>& clip, GLint box[4]) {
  Rect r = viewport;
  if (clip) {
    const float xMin = std::max(r.XMin(), clip->XMin()), yMin = std::max(r.YMin(), clip->YMin());
    const float xMax = std::min(r.XMax(), clip->XMax()), yMax = std::min(r.YMax(), clip->YMax());
    // Rectangles that do not meet collapse to zero size instead of a negative one: x ranges 20..30
    // and 0..10 give 20..20, and the function returns false.
    r = Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
  }
  // Rounding the edges, not the size, picks pixels by their centres: edges 10.4 and 20.6 become 10
  // and 21, so pixels 10 to 20 with centres 10.5 to 20.5 are in. Two clips that share an edge
  // therefore neither overlap nor leave a gap.
  box[0] = static_cast<GLint>(std::lround(r.XMin()));
  box[1] = static_cast<GLint>(std::lround(r.YMin()));
  box[2] = static_cast<GLint>(std::lround(r.XMax())) - box[0];
  box[3] = static_cast<GLint>(std::lround(r.YMax())) - box[1];
  return box[2] > 0 && box[3] > 0;
}

}  // namespace

// Keeps references only, so the assets, program and buffer must outlive the renderer. The sampler
// waits for Initialise.
GlUiRenderer::GlUiRenderer(GlAssets& a, GlSpriteProgram& p, GlSpriteBuffer& s) : assets(a), program(p), sprites(s) {}

GlUiRenderer::~GlUiRenderer() {
  // Zero means Initialise never ran. Otherwise the GL context must still be current here.
  if (clampSampler) Gl::DeleteSamplers(1, &clampSampler);
}

// A sampler object overrides the filter and wrap settings of whatever texture is bound to its
// unit, so a texture that repeats elsewhere is clamped here without being changed. The minifying
// filter reads mipmaps, so each texture drawn through it needs all the levels its level range
// promises.
void GlUiRenderer::Initialise() {
  Gl::GenSamplers(1, &clampSampler);
  Gl::SamplerParameteri(clampSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  Gl::SamplerParameteri(clampSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  Gl::SamplerParameteri(clampSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  Gl::SamplerParameteri(clampSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The draw methods dereference the collected canvases and graphics without checking them, so none
// may be destroyed before the frame's last draw.
void GlUiRenderer::BeginFrame(World& world) {
  UIDrawOrder::Collect(world, canvases);
  atlas.BeginFrame();
}

// Sets neither the GL viewport nor the scissor test. The caller must have both ready, as the boxes
// DrawCanvas sets have no effect while the test is off.
void GlUiRenderer::DrawForCamera(const Camera& camera, const Rect& viewport) {
  const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  for (const CanvasDrawList& list : canvases) {
    // The render mode comes from the root canvas, while the layer test uses the listed canvas
    // itself, so a nested canvas can be hidden from a camera on its own.
    Canvas& root = *list.canvas->RootCanvas();
    if (!OnMask(camera, *list.canvas)) continue;
    if (root.RenderMode() == CanvasRenderMode::WorldSpace) {
      DrawCanvas(list, viewProjection, false, false, viewport);
    } else if (root.RenderMode() == CanvasRenderMode::ScreenSpaceCamera && CameraOf(root) == &camera) {
      // The canvas's pixel plane, mapped onto the plane at its distance in front of the camera.
      const float distance = root.PlaneDistance();
      // One-pixel steps measured at the plane's distance become the matrix columns: canvas point
      // (120, 40) lands at origin + 120 * right + 40 * up.
      const Vector3 origin = camera.ScreenToWorldPoint(Vector3(0, 0, distance));
      const Vector3 right = camera.ScreenToWorldPoint(Vector3(1, 0, distance)) - origin;
      const Vector3 up = camera.ScreenToWorldPoint(Vector3(0, 1, distance)) - origin;
      // Scaled to the length of one pixel, so that a z offset on the canvas has the same unit as x
      // and y.
      const Vector3 depth = camera.transform().Forward() * glm::length(right);
      const Matrix4x4 plane(Vector4(right, 0), Vector4(up, 0), Vector4(depth, 0), Vector4(origin, 1));
      DrawCanvas(list, viewProjection * plane, true, false, viewport);
    }
  }
}

void GlUiRenderer::DrawOverlays(int width, int height) {
  const Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
  // The origin is the bottom left with y upwards. The wide depth range keeps elements that are
  // rotated or moved in z from being clipped.
  const Matrix4x4 pixels =
      Orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -100000.0f, 100000.0f);
  // Cameras may have drawn to a smaller viewport before this.
  Gl::Viewport(0, 0, width, height);
  Gl::Enable(GL_SCISSOR_TEST);
  for (const CanvasDrawList& list : canvases) {
    const Canvas& root = *list.canvas->RootCanvas();
    if (root.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay ||
        (root.RenderMode() == CanvasRenderMode::ScreenSpaceCamera && !CameraOf(root)))
      DrawCanvas(list, pixels, true, true, screen);
  }
  // Left on, the test would also confine later clears to the last box.
  Gl::Disable(GL_SCISSOR_TEST);
}

void GlUiRenderer::DrawCursor(int width, int height, const Vector2& pointer) {
  const auto& picture = Cursor::Texture();
  if (!picture || !Cursor::Visible() || Cursor::Mode() != CursorMode::ForceSoftware || picture->Width() <= 0) return;
  // The hotspot pixel (counted from the picture's top left) covers the pointer's pixel
  // (counted from the screen's bottom left).
  const Vector2 size(static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
  // The extra 1 is the height of the hotspot pixel itself. With the pointer at (100, 200) and the
  // hotspot at (3, 5) the top left is (97, 206), so the hotspot pixel covers x 100..101 and y
  // 200..201.
  const Vector2 topLeft = pointer + Vector2(-Cursor::Hotspot().x, Cursor::Hotspot().y + 1.0f);
  const Color32 white{255, 255, 255, 255};
  const SpriteVertex a{Vector3(topLeft.x, topLeft.y - size.y, 0), Vector2(0, 0), white},
      b{Vector3(topLeft, 0), Vector2(0, 1), white}, c{Vector3(topLeft.x + size.x, topLeft.y, 0), Vector2(1, 1), white},
      d{Vector3(topLeft.x + size.x, topLeft.y - size.y, 0), Vector2(1, 0), white};
  vertices = {a, b, c, a, c, d};
  sprites.Upload(vertices);
  program.Use(Orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -1.0f, 1.0f), Color::White());
  ApplyBlendMode(BlendMode::Alpha);
  Gl::Disable(GL_DEPTH_TEST);
  Gl::Disable(GL_CULL_FACE);
  Gl::Viewport(0, 0, width, height);
  Gl::ActiveTexture(GL_TEXTURE0);
  Gl::BindSampler(0, clampSampler);
  Gl::BindTexture(GL_TEXTURE_2D, assets.TextureOf(std::shared_ptr<Engine::Texture>(picture), 0));
  sprites.Draw(0, vertices.size());
  ApplyBlendMode(BlendMode::Opaque);
  Gl::BindVertexArray(0);
}

// With screenSpace the canvas's world units are screen pixels or are mapped from them, so
// RectMask2D clips apply; world-space canvases get the whole viewport. snapGlyphs marks an
// overlay: it aligns glyphs to pixels and also turns the depth test off.
void GlUiRenderer::DrawCanvas(const CanvasDrawList& list, const Matrix4x4& viewProjection, bool screenSpace,
                              bool snapGlyphs, const Rect& viewport) {
  vertices.clear();
  batches.clear();
  const float scale = list.canvas->ScaleFactor();
  for (const Graphic* graphic : list.graphics) {
    const Matrix4x4 toWorld = graphic->transform().LocalToWorldMatrix();
    const std::optional<Rect> clip = screenSpace ? RectMask2D::ClipRect(graphic->gameObject()) : std::nullopt;
    // A graphic of another type adds nothing.
    if (const auto* image = dynamic_cast<const Image*>(graphic)) AddImage(*image, toWorld, clip);
    else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) AddRawImage(*raw, toWorld, clip);
    else if (const auto* text = dynamic_cast<const Text*>(graphic)) AddText(*text, scale, toWorld, snapGlyphs, clip);
  }
  // Leaves before any GL state is touched.
  if (vertices.empty()) return;

  sprites.Upload(vertices);
  program.Use(viewProjection, Color::White());
  ApplyBlendMode(BlendMode::Alpha);
  Gl::Disable(GL_CULL_FACE);
  // Overlays lie on top of everything; canvases in the scene meet its depth.
  if (snapGlyphs) Gl::Disable(GL_DEPTH_TEST);
  else Gl::Enable(GL_DEPTH_TEST);
  Gl::ActiveTexture(GL_TEXTURE0);
  Gl::BindSampler(0, clampSampler);
  for (const Batch& batch : batches) {
    GLint box[4];
    // A mask that leaves no pixel costs no draw call.
    if (!ScissorOf(viewport, batch.clip, box)) continue;
    Gl::Scissor(box[0], box[1], box[2], box[3]);
    program.SetCoverageTexture(batch.coverage);
    Gl::BindTexture(GL_TEXTURE_2D, batch.texture);
    sprites.Draw(batch.first, batch.count);
  }
  GLint box[4];
  // Widens the scissor box to the whole viewport again, so that the last batch's mask does not cut
  // what is drawn next.
  ScissorOf(viewport, std::nullopt, box);
  Gl::Scissor(box[0], box[1], box[2], box[3]);
  ApplyBlendMode(BlendMode::Opaque);
  Gl::BindVertexArray(0);
}

// Extends the last batch or opens a new one, and never looks further back: drawing order decides
// what covers what, so textures A, B, A make three batches, not two.
void GlUiRenderer::AddTriangle(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, GLuint texture,
                               bool coverage, const std::optional<Rect>& clip) {
  if (batches.empty() || batches.back().texture != texture || batches.back().coverage != coverage ||
      batches.back().clip != clip)
    batches.push_back({texture, coverage, clip, vertices.size(), 0});
  // Has to follow the opening of the batch, which records the vertex count as its start: with 12
  // vertices stored, a new batch starts at 12 and leaves this call with a count of 3.
  vertices.insert(vertices.end(), {a, b, c});
  batches.back().count += 3;
}

GLuint GlUiRenderer::PlainPage() {
  // Only the last batch matters, because AddTriangle can extend no other. A panel after text thus
  // joins the text's batch, provided the clip is equal too.
  if (!batches.empty() && batches.back().coverage && atlas.IsPage(batches.back().texture)) return batches.back().texture;
  return atlas.LastPage();
}

void GlUiRenderer::AddImage(const Image& image, const Matrix4x4& toWorld, const std::optional<Rect>& clip) {
  // Overwrites the shared polygon list, which saves an allocation for each image.
  image.FillPolygon(polygon);
  if (polygon.size() < 3) return;
  const auto& sprite = image.GetSprite();
  GLuint texture = assets.TextureOf(sprite ? sprite->picture : nullptr);
  // A shape in the white texture needs only colour, so it moves to a glyph page: the coverage flag
  // is set and every corner reads the same fully covered spot.
  const bool plain = texture == assets.WhiteTexture();
  if (plain) texture = PlainPage();
  const Color32 color = ToColor32(image.DrawColor());
  const auto corner = [&](const UIVertex& v) {
    return SpriteVertex{ToWorld(toWorld, v.position), plain ? GlGlyphAtlas::WhiteUv() : v.uv, color};
  };
  // A fan around the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. The
  // polygon must be convex, or at least wholly visible from that corner.
  const SpriteVertex center = corner(polygon[0]);
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
    AddTriangle(center, corner(polygon[i]), corner(polygon[i + 1]), texture, plain, clip);
}

void GlUiRenderer::AddRawImage(const RawImage& image, const Matrix4x4& toWorld, const std::optional<Rect>& clip) {
  const RectTransform* rect = image.GetRectTransform();
  if (!rect) return;
  // A render texture takes precedence over an ordinary picture.
  GLuint texture = image.GetRenderTexture() ? assets.TextureOf(std::shared_ptr<Texture>(image.GetRenderTexture()), 0)
                                            : assets.TextureOf(image.Texture());
  const bool plain = texture == assets.WhiteTexture();
  if (plain) texture = PlainPage();
  const Rect& r = rect->GetRect();
  const Rect& uv = image.UvRect();
  const Color32 color = ToColor32(image.DrawColor());
  // u and v run 0..1 across the rectangle and pick the matching spot of the UV rectangle: one
  // starting at 0.25 with width 0.5 gives the right corners 0.75. Parts outside 0..1 repeat the
  // edge pixels, as the sampler clamps.
  const auto corner = [&](float u, float v) {
    return SpriteVertex{ToWorld(toWorld, Vector2(r.XMin() + u * r.Width(), r.YMin() + v * r.Height())),
                        plain ? GlGlyphAtlas::WhiteUv() : Vector2(uv.XMin() + u * uv.Width(), uv.YMin() + v * uv.Height()),
                        color};
  };
  const SpriteVertex a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
  AddTriangle(a, b, c, texture, plain, clip);
  AddTriangle(a, c, d, texture, plain, clip);
}

void GlUiRenderer::AddText(const Text& text, float scaleFactor, const Matrix4x4& toWorld, bool snap,
                           const std::optional<Rect>& clip) {
  const std::shared_ptr<Font> font = text.GetFont();
  if (!font || text.FontSize() <= 0) return;
  const TextLayout& layout = text.Layout();
  const float fontSize = text.LayoutFontSize();
  // Glyphs are rasterised at the size they have on screen.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scaleFactor)));
  // Uses the rounded size, so the quads keep their layout size: 14 units at scale 1.3 are 18.2,
  // rasterised at 18, and 18 pixels divided by 18/14 are 14 units again.
  const float pixelsPerUnit = static_cast<float>(pixelSize) / fontSize;
  const Color32 color = ToColor32(text.DrawColor());
  for (const TextGlyph& g : layout.glyphs) {
    // Glyphs without area are skipped before the atlas is asked for them.
    if (g.quad.Width() <= 0 || g.quad.Height() <= 0) continue;
    const AtlasGlyph& glyph = atlas.Glyph(font, g.glyph, pixelSize);
    if (glyph.texture == 0) continue;
    // The atlas measures in pixels from the pen, the layout in canvas units, hence the division. y
    // points up, so the lower corners subtract the height.
    const Vector2 topLeft = g.pen + glyph.origin / pixelsPerUnit;
    const Vector2 size = glyph.size / pixelsPerUnit;
    Vector3 tl = ToWorld(toWorld, topLeft), tr = ToWorld(toWorld, topLeft + Vector2(size.x, 0)),
            br = ToWorld(toWorld, topLeft + Vector2(size.x, -size.y)), bl = ToWorld(toWorld, topLeft - Vector2(0, size.y));
    if (snap) {
      // Whole pixels keep the rasterised glyph sharp.
      const Vector3 offset(std::round(tl.x) - tl.x, std::round(tl.y) - tl.y, 0.0f);
      // All four corners move by the top left's offset, which keeps the quad's size: corners at x
      // 10.3 and 18.3 go to 10 and 18. Rounding each corner alone could stretch the glyph by a
      // pixel.
      tl += offset;
      tr += offset;
      br += offset;
      bl += offset;
    }
    const Vector2 uv0 = glyph.uvTopLeft, uv1 = glyph.uvBottomRight;
    const SpriteVertex a{bl, Vector2(uv0.x, uv1.y), color}, b{tl, uv0, color}, c{tr, Vector2(uv1.x, uv0.y), color},
        d{br, uv1, color};
    AddTriangle(a, b, c, glyph.texture, true, clip);
    AddTriangle(a, c, d, glyph.texture, true, clip);
  }
}

}  // namespace Engine
