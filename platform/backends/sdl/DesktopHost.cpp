/*
 * Opens the window, starts the renderer on its GL context and lets RunFrames drive a frame host
 * over both. The window comes first because opening it makes the context current and loads the
 * entry points. Locals die in reverse order, so the renderer goes before the context it uses.
 */
#include "platform/backends/sdl/DesktopHost.h"

#include <memory>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/DesktopFrameHost.h"
#include "platform/backends/sdl/SdlMicrophone.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/Log.h"

namespace Engine {

int RunDesktop(const RunnerOptions& options) {
  SdlWindow window;
  WindowOptions windowOptions;
  windowOptions.width = options.platform.screenWidth;
  windowOptions.height = options.platform.screenHeight;
  windowOptions.fullScreen = options.platform.fullScreen;
  std::string error;
  if (!window.Open(windowOptions, error)) {
    Log::Error("proud: cannot open a window: " + error);
    return 1;
  }
  GlRenderer renderer;
  if (!renderer.Initialise(error)) {
    Log::Error("proud: the renderer cannot start: " + error);
    return 1;
  }
  // The frame host keeps a reference to this copy, so it must outlive the host.
  RunnerOptions windowed = options;
  windowed.platform.screenWidth = window.Width();
  windowed.platform.screenHeight = window.Height();
  if (!options.dpiGiven) windowed.platform.dpi = window.Dpi();
  Microphone::SetBackend(std::make_unique<SdlMicrophone>());
  DesktopFrameHost host(window, renderer, windowed);
  const int code = RunFrames(windowed, host);
  Microphone::SetBackend(nullptr);
  return code;
}

}  // namespace Engine
