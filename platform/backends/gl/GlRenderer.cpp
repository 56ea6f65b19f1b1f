/*
 * Takes a world through one frame: it waits for the previous frame's fence, picks and clears the
 * screen's framebuffer, lets the scene and UI renderers gather what they need, draws the cameras
 * and overlays, then resolves to the window and sets a new fence. Initialise has to succeed before
 * the first Render. The scene and UI renderers are handed the same assets, sprite program and
 * sprite buffer. ReadScreen and WriteScreenshot read the window's framebuffer, so they belong
 * after Render and before presenting.
 */
#include "platform/backends/gl/GlRenderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/backends/gl/GlFunctions.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"

namespace Engine {

namespace {
// One second; if the GPU isn't done by then, the frame goes on without waiting longer.
constexpr GLuint64 kFrameWaitNanoseconds = 1000000000;
}  // namespace

// The class declares assets, spriteProgram and sprites before scene and ui, so they are built
// before the renderers that are handed them and destroyed after; keep that order.
GlRenderer::GlRenderer() : scene(assets, spriteProgram, sprites), ui(assets, spriteProgram, sprites) {}

GlRenderer::~GlRenderer() {
  if (frameDone) Gl::DeleteSync(frameDone);
}

void GlRenderer::WaitForFrame() {
  if (!frameDone) return;
  // The flush bit makes sure the fence itself has been sent to the GPU; a fence still queued could
  // never signal and the wait would run to its limit.
  Gl::ClientWaitSync(frameDone, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanoseconds);
  Gl::DeleteSync(frameDone);
  frameDone = nullptr;
}

bool GlRenderer::Initialise(std::string& error) {
  if (!spriteProgram.Build(error) || !scene.Initialise(error)) return false;
  ui.Initialise();
  return true;
}

// Gives 0, the window's own framebuffer, when anti-aliasing is off or the multisampled one can't
// be made. Otherwise the framebuffer is kept between frames and made again only when the size or
// the sample count changes.
GLuint GlRenderer::ScreenFramebuffer(int width, int height) {
  int samples = QualitySettings::AntiAliasing();
  if (samples > 0) {
    GLint most = 0;
    Gl::GetIntegerv(GL_MAX_SAMPLES, &most);
    // Limited before the comparison below, so that a setting of 8 on a driver that allows 4 is
    // compared as 4.
    samples = std::min(samples, static_cast<int>(most));
  }
  if (samples <= 0) {
    multisampled.Release();
    return 0;
  }
  if (multisampled.Id() == 0 || multisampled.Width() != width || multisampled.Height() != height ||
      multisampled.Samples() != samples) {
    FramebufferFormat format;
    format.samples = samples;
    if (!multisampled.Create(width, height, format)) {
      Log::Warning("Anti-aliasing with " + std::to_string(samples) + " samples is not available");
      return 0;
    }
  }
  return multisampled.Id();
}

void GlRenderer::Render(World& world, int width, int height) {
  WaitForFrame();
  assets.Sweep();
  Gl::FrontFace(GL_CW);
  Gl::CullFace(GL_BACK);
  // Clears obey the colour mask and the scissor test, so both are reset before the clear below.
  Gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  const GLuint screen = ScreenFramebuffer(width, height);
  Gl::BindFramebuffer(GL_FRAMEBUFFER, screen);
  Gl::Disable(GL_SCISSOR_TEST);
  Gl::Viewport(0, 0, width, height);
  Camera::AllCameras(cameras);
  // One depth clear per camera: the screen's own is left to a first camera that clears the
  // depth of the whole screen itself, and its colour to one that also fills every pixel (with the
  // sky or a colour). Tiled mobile GPUs start a frame cheapest from a clear: the browser keeps it.
  const auto first = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->TargetTexture(); });
  // For a 1280 by 720 screen, a first camera with exactly that rectangle and SolidColor leaves
  // nothing to clear here outside the browser; with Depth the colour is still cleared here. A
  // smaller rectangle, or no screen camera at all, clears both.
  const CameraClearFlags firstClears =
      first != cameras.end() && (*first)->PixelRect() == Rect(0, 0, static_cast<float>(width), static_cast<float>(height))
          ? (*first)->ClearFlags()
          : CameraClearFlags::Nothing;
#ifdef __EMSCRIPTEN__
  const bool firstFills = false;
#else
  const bool firstFills = firstClears == CameraClearFlags::Skybox || firstClears == CameraClearFlags::SolidColor;
#endif
  const GLbitfield clear =
      (firstFills ? 0 : GL_COLOR_BUFFER_BIT) | (firstClears != CameraClearFlags::Nothing ? 0 : GL_DEPTH_BUFFER_BIT);
  if (clear != 0) {
    Gl::DepthMask(GL_TRUE);
    Gl::ClearColor(0, 0, 0, 1);
    Gl::Clear(clear);
  }

  scene.BeginFrame(world);
  ui.BeginFrame(world);
  // Textures first, so that the screen's cameras show this frame's pictures.
  for (Camera* camera : cameras)
    if (camera->TargetTexture()) RenderCamera(*camera, screen);
  for (Camera* camera : cameras)
    if (!camera->TargetTexture()) RenderCamera(*camera, screen);

  // When the world has only cameras that draw into textures, the last one's target is still bound
  // here.
  Gl::BindFramebuffer(GL_FRAMEBUFFER, screen);
  ui.DrawOverlays(width, height);
  ui.DrawCursor(width, height, world.input().State().mousePosition);
  // A blit is clipped by the scissor test, so it has to be off for the resolve.
  Gl::Disable(GL_SCISSOR_TEST);
  if (screen != 0) {
    Gl::BindFramebuffer(GL_READ_FRAMEBUFFER, screen);
    Gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Gl::BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
#ifndef __EMSCRIPTEN__
  // Set after the resolve, so that waiting for it covers all of the frame's commands; the flush
  // then starts the GPU on them at once.
  frameDone = Gl::FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  Gl::Flush();
#endif
}

// Draws nothing when the camera's texture has no framebuffer or its rectangle rounds to no pixels.
void GlRenderer::RenderCamera(Camera& camera, GLuint screen) {
  GLuint target = screen;
  if (camera.TargetTexture()) {
    const GlFramebuffer* framebuffer = assets.Target(camera.TargetTexture());
    if (!framebuffer) return;
    target = framebuffer->Id();
  }
  const Rect pixels = camera.PixelRect();
  // Edges are rounded rather than sizes, so that neighbouring cameras meet without a gap or an
  // overlap: a 1281 pixel screen split in half gives 0 to 641 and 641 to 1281.
  const int x0 = static_cast<int>(std::lround(pixels.XMin())), y0 = static_cast<int>(std::lround(pixels.YMin()));
  const int x1 = static_cast<int>(std::lround(pixels.XMax())), y1 = static_cast<int>(std::lround(pixels.YMax()));
  if (x1 <= x0 || y1 <= y0) return;
  Gl::BindFramebuffer(GL_FRAMEBUFFER, target);
  Gl::Viewport(x0, y0, x1 - x0, y1 - y0);
  Gl::Scissor(x0, y0, x1 - x0, y1 - y0);
  // Clears ignore the viewport; the scissor is what keeps a camera's clear inside its rectangle.
  Gl::Enable(GL_SCISSOR_TEST);
  scene.DrawCamera(camera);
  ui.DrawForCamera(camera, Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                                static_cast<float>(y1 - y0)));
  Gl::Disable(GL_SCISSOR_TEST);
}

std::vector<Color32> GlRenderer::ReadScreen(int width, int height) {
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // The window holds the resolved picture; ReadPixels can't read from a multisampled framebuffer.
  Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  Gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  Gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

bool GlRenderer::WriteScreenshot(const std::string& path, int width, int height) {
  std::vector<Color32> pixels = ReadScreen(width, height);
  for (Color32& p : pixels) p.a = 255;  // the window shows no transparency
  // OpenGL rows start at the bottom; PNG rows at the top.
  const int stride = width * 4;
  std::error_code ec;
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
  // Starts at the last row in memory and steps backwards: at 1280 by 720, from byte 719 * 5120
  // with a stride of -5120. A folder that couldn't be created shows up here as a failed write.
  const bool ok = stbi_write_png(path.c_str(), width, height, 4, bytes + (height - 1) * stride, -stride) != 0;
  if (!ok) Log::Error("Screenshot couldn't be written: " + path);
  return ok;
}

}  // namespace Engine
