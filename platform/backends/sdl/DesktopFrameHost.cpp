/*
 * Brackets each frame of a windowed run: BeginFrame passes input, focus and size to the world,
 * FrameTime paces it, and EndFrame draws it. When a screenshot is requested, frames are not
 * swapped and Finish writes the picture.
 */
#include "platform/backends/sdl/DesktopFrameHost.h"

#include <algorithm>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {

DesktopFrameHost::DesktopFrameHost(SdlWindow& w, GlRenderer& r, const RunnerOptions& o)
    : window(w), renderer(r), options(o) {}

bool DesktopFrameHost::BeginFrame(World& world) {
  if (!window.PumpEvents(world.input())) return false;
  for (const bool focused : window.TakeFocusChanges()) world.SetFocus(focused);
  // On a mobile kind the window stands for the device's screen: it keeps the size it was given.
  if (!Application::IsMobilePlatform()) window.SetFullScreen(world.platform().fullScreen);
  Display::SetSize(window.Width(), window.Height());
  return true;
}

float DesktopFrameHost::FrameTime() {
  // A fixed step makes screenshot runs independent of the machine's speed.
  if (!options.screenshotFile.empty()) return 1.0f / 60.0f;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // Keep to the target frame rate when vsync does not.
  const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
  const double minimum = 1.0 / fps;
  // The first frame has no predecessor and counts as one full step.
  double elapsed = last ? static_cast<double>(now - last) / frequency : minimum;
  if (elapsed < minimum) {
    SDL_Delay(static_cast<Uint32>((minimum - elapsed) * 1000.0));
    elapsed = minimum;
  }
  // Read again after the delay, so the time slept is not counted into the next frame.
  last = SDL_GetPerformanceCounter();
  // The cap keeps a long stall from reaching the world as one huge step: 2 s becomes 0.1 s.
  return static_cast<float>(std::min(elapsed, 0.1));
}

void DesktopFrameHost::EndFrame(World& world) {
  cursor.Update();
  renderer.Render(world, window.Width(), window.Height());
  if (options.screenshotFile.empty()) window.Swap();
}

bool DesktopFrameHost::Finish(World& world) {
  if (options.screenshotFile.empty()) return true;
  if (!renderer.WriteScreenshot(options.screenshotFile, window.Width(), window.Height())) return false;
  Log::Info("Screenshot written: " + options.screenshotFile);
  return true;
}

}  // namespace Engine
