#pragma once
// A window of SDL's offscreen driver (Mesa's software OpenGL) with the renderer in it, for
// the rendering benchmarks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"

namespace BenchSupport {

// Opens the window and makes the renderer; none (the benchmark skipped with the reason) when
// either fails.
inline std::unique_ptr<Engine::GlRenderer> OpenOffscreen(benchmark::State& state, Engine::SdlWindow& window, int width,
                                                         int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine::WindowOptions options;
  options.width = width;
  options.height = height;
  std::string error;
  if (!window.Open(options, error)) {
    state.SkipWithError(("no window: " + error).c_str());
    return nullptr;
  }
  auto renderer = std::make_unique<Engine::GlRenderer>();
  if (!renderer->Initialise(error)) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return nullptr;
  }
  return renderer;
}

}  // namespace BenchSupport
