#pragma once
// A window of SDL's offscreen driver (Mesa's software OpenGL) with the renderer in it, and a
// world of the window's size with a scene of the content, for the rendering benchmarks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/World.h"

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

// A world of the screen's size with the content's scene loaded (dataDir: where it keeps its
// files, none for the default); none (the benchmark skipped) when the scene does not load.
inline std::unique_ptr<Engine::World> ContentScene(benchmark::State& state, const std::string& scene, int width,
                                                   int height, const std::string& dataDir = {}) {
  Engine::PlatformConfig config;
  config.screenWidth = width;
  config.screenHeight = height;
  config.contentDir = PROUD_SOURCE_DIR "/content";
  if (!dataDir.empty()) config.dataDir = dataDir;
  auto world = std::make_unique<Engine::World>(config);
  if (world->LoadScene(scene)) return world;
  state.SkipWithError(("the scene " + scene + " does not load").c_str());
  return nullptr;
}

}  // namespace BenchSupport
