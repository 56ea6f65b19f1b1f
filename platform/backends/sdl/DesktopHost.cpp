#include "platform/backends/sdl/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlMicrophone.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

class DesktopFrameHost : public FrameHost {
 public:
  DesktopFrameHost(SdlWindow& w, const RunnerOptions& o) : window(w), options(o) {}

  bool BeginFrame(World& world) override {
    if (!window.PumpEvents(world.input())) return false;
    window.SetFullScreen(world.platform().fullScreen);
    Display::SetSize(window.Width(), window.Height());
    return true;
  }

  float FrameTime() override {
    if (!options.screenshotFile.empty()) return 1.0f / 60.0f;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Keep to the target frame rate when vsync does not.
    const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    const double minimum = 1.0 / fps;
    double elapsed = last ? static_cast<double>(now - last) / frequency : minimum;
    if (elapsed < minimum) {
      SDL_Delay(static_cast<Uint32>((minimum - elapsed) * 1000.0));
      elapsed = minimum;
    }
    last = SDL_GetPerformanceCounter();
    return static_cast<float>(std::min(elapsed, 0.1));
  }

  void EndFrame(World& world) override {
    renderer.Render(world, window.Width(), window.Height());
    if (options.screenshotFile.empty()) window.Swap();
  }

  bool Finish(World& world) override {
    if (options.screenshotFile.empty()) return true;
    if (!renderer.WriteScreenshot(options.screenshotFile, window.Width(), window.Height())) return false;
    Log::Info("Screenshot written: " + options.screenshotFile);
    return true;
  }

 private:
  SdlWindow& window;
  const RunnerOptions& options;
  GlRenderer renderer;
  Uint64 last = 0;
};

}  // namespace

int RunDesktop(const RunnerOptions& options) {
  SdlWindow window;
  std::string error;
  if (!window.Open("Proud", options.platform.screenWidth, options.platform.screenHeight, options.platform.fullScreen,
                   error)) {
    Log::Error("proud: cannot open a window: " + error);
    return 1;
  }
  RunnerOptions windowed = options;
  windowed.platform.screenWidth = window.Width();
  windowed.platform.screenHeight = window.Height();
  if (!options.dpiGiven) windowed.platform.dpi = window.Dpi();
  Microphone::SetBackend(std::make_unique<SdlMicrophone>());
  DesktopFrameHost host(window, windowed);
  const int code = RunFrames(windowed, host);
  Microphone::SetBackend(nullptr);
  return code;
}

}  // namespace Engine
