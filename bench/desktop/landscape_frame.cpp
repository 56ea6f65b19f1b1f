// A frame of the "Krajina" landscape built from the models, without its screens, rendered at
// 1280x800 through SDL's offscreen driver on two software-rasteriser threads (Mesa's
// LP_NUM_THREADS, unless set), waiting for the picture each frame. Goal: under 8 ms.
// PROUD_BENCH_SCREENSHOT=file.png writes the last picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/backends/gl/GlFunctions.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/World.h"

namespace {

void BM_LandscapeFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("LP_NUM_THREADS", "2", 0);
  Engine::SdlWindow window;
  Engine::WindowOptions options;
  options.width = 1280;
  options.height = 800;
  std::string error;
  if (!window.Open(options, error)) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  Engine::GlRenderer renderer;  // needs the window's GL context
  if (!renderer.Initialise(error)) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return;
  }
  Engine::PlatformConfig config;
  config.screenWidth = options.width;
  config.screenHeight = options.height;
  config.contentDir = PROUD_SOURCE_DIR "/content";
  Engine::World world(config);
  if (!world.LoadScene("Krajina")) {
    state.SkipWithError("the landscape does not load");
    return;
  }
  world.Step(1.0f / 60.0f);
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    renderer.Render(world, options.width, options.height);
    Engine::Gl::Finish();
  }
  if (const char* file = std::getenv("PROUD_BENCH_SCREENSHOT")) renderer.WriteScreenshot(file, options.width, options.height);
}
BENCHMARK(BM_LandscapeFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
