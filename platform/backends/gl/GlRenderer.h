#pragma once
// Draws a world's frame into the current OpenGL context: cameras that render into textures
// first, then the screen's cameras, each in depth order, into their viewport rectangles (the
// 3D scene, then the canvases in the scene); then the overlay canvases and a software cursor.
// With anti-aliasing on (QualitySettings) the screen is drawn multisampled and resolved.
// Each frame ends with a fence, and the next one first waits for it: the driver never holds
// more than one frame of queued work (a browser paces its frames itself: no fence there).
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
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  // Builds the programs; false with the reason.
  bool Initialise(std::string& error);
  void Render(World& world, int width, int height);
  // Blocks until the GPU has done the work of the last Render (at most a second).
  void WaitForFrame();
  // The screen's pixels after Render (before presenting), rows from the bottom up.
  std::vector<Color32> ReadScreen(int width, int height);
  // Writes the screen as PNG; false with the reason logged.
  bool WriteScreenshot(const std::string& path, int width, int height);
  GlAssets& Assets() { return assets; }
  GlGlyphAtlas& Atlas() { return ui.Atlas(); }
  GlSceneRenderer& Scene() { return scene; }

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
  std::vector<Camera*> cameras;
  GLsync frameDone = nullptr;
};

}  // namespace Engine
