#pragma once
// Draws a world's frame into the current OpenGL context: cameras that render into textures
// first, then the screen's cameras, each in depth order, into their viewport rectangles (the
// 3D scene, then the canvases in the scene); then the overlay canvases and a software cursor.
// With anti-aliasing on (QualitySettings) the screen is drawn multisampled and resolved.
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/gl/GlAssets.h"
#include "platform/backends/gl/GlFramebuffer.h"
#include "platform/backends/gl/GlSceneRenderer.h"
#include "platform/backends/gl/GlSpriteBuffer.h"
#include "platform/backends/gl/GlSpriteProgram.h"
#include "platform/backends/gl/GlUiRenderer.h"
#include "platform/math/Types.h"

namespace Engine {

class World;
class Camera;

class GlRenderer {
 public:
  // Needs the current context with its entry points loaded.
  GlRenderer();
  // Builds the programs; false with the reason.
  bool Initialise(std::string& error);
  void Render(World& world, int width, int height);
  // The screen's pixels after Render (before presenting), rows from the bottom up.
  std::vector<Color32> ReadScreen(int width, int height);
  // Writes the screen as PNG; false with the reason logged.
  bool WriteScreenshot(const std::string& path, int width, int height);
  GlAssets& Assets() { return assets; }
  GlGlyphAtlas& Atlas() { return ui.Atlas(); }

 private:
  void RenderCamera(Camera& camera, GLuint screen);
  // The framebuffer the screen's cameras draw into.
  GLuint ScreenFramebuffer(int width, int height);

  GlAssets assets;
  GlSpriteProgram spriteProgram;
  GlSpriteBuffer sprites;
  GlSceneRenderer scene;
  GlUiRenderer ui;
  GlFramebuffer multisampled;
};

}  // namespace Engine
