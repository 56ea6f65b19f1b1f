#pragma once
// Draws the UI canvases: images (colour, sprite, fills), raw images (pictures or render
// textures) and texts (glyphs from the atlas), in the canvases' draw order (UIDrawOrder) and,
// inside a canvas, in hierarchy order; colours include the canvas groups' alpha. RectMask2D
// clipping is a scissor rectangle on screen-space canvases. Screen-space overlay canvases are
// drawn over every camera in screen pixels; a screen-space camera canvas is drawn by its
// camera on the plane at its distance (as an overlay when it has no live camera); world-space
// canvases are drawn by every camera whose culling mask has their layer.
#include <optional>
#include <vector>

#include "platform/backends/gl/GlAssets.h"
#include "platform/backends/gl/GlGlyphAtlas.h"
#include "platform/backends/gl/GlSpriteBuffer.h"
#include "platform/backends/gl/GlSpriteProgram.h"
#include "platform/math/Rect.h"
#include "platform/math/Types.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIDrawOrder.h"

namespace Engine {

class World;
class Camera;
class Graphic;
class Image;
class RawImage;
class Text;

class GlUiRenderer {
 public:
  GlUiRenderer(GlAssets& assets, GlSpriteProgram& program, GlSpriteBuffer& sprites);
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  void Initialise();
  // Collects the canvases of this frame.
  void BeginFrame(World& world);
  // The world-space and screen-space camera canvases this camera draws; viewport in pixels.
  void DrawForCamera(const Camera& camera, const Rect& viewport);
  // The overlay canvases over the whole screen.
  void DrawOverlays(int width, int height);
  // The cursor picture at the pointer when the renderer draws the cursor (CursorMode::ForceSoftware).
  void DrawCursor(int width, int height, const Vector2& pointer);
  GlGlyphAtlas& Atlas() { return atlas; }

 private:
  // Consecutive triangles with the same texture and clipping.
  struct Batch {
    GLuint texture;
    bool coverage;
    std::optional<Rect> clip;  // screen pixels
    std::size_t first, count;
  };
  void DrawCanvas(const CanvasDrawList& list, const Matrix4x4& viewProjection, bool screenSpace, bool snapGlyphs,
                  const Rect& viewport);
  void AddImage(const Image& image, const Matrix4x4& toWorld, const std::optional<Rect>& clip);
  void AddRawImage(const RawImage& image, const Matrix4x4& toWorld, const std::optional<Rect>& clip);
  void AddText(const Text& text, float scaleFactor, const Matrix4x4& toWorld, bool snap, const std::optional<Rect>& clip);
  void AddTriangle(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, GLuint texture, bool coverage,
                   const std::optional<Rect>& clip);
  // Where a shape without a picture takes its (full) coverage from: the glyph page of the open
  // batch, so that panels and their texts are one draw.
  GLuint PlainPage();

  GlAssets& assets;
  GlSpriteProgram& program;
  GlSpriteBuffer& sprites;
  GlGlyphAtlas atlas;
  GLuint clampSampler = 0;
  std::vector<CanvasDrawList> canvases;
  std::vector<SpriteVertex> vertices;
  std::vector<Batch> batches;
  std::vector<UIVertex> polygon;
};

}  // namespace Engine
