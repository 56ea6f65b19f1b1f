// A frame of the content's landscape scene ("Krajina") rendered through SDL's offscreen driver
// (Mesa's software OpenGL) at 1280x800, 1920x1080 and a 4:3 tablet's 2048x1536, with shadows off (distance 0), at the
// app's shadow distance (70) and over the whole landscape (400), with the high quality's
// shadow map (2048 texels) and the low quality's (1024). Each frame waits for the
// renderer's fence, so the GPU work queued by the frame is counted. Mesa's rasteriser threads
// come from LP_NUM_THREADS (LP_NUM_THREADS=2 taskset -c 0,1 for a two-core machine). The
// CPU column is the whole process's (the rasteriser's threads included): on a busy machine it
// tells more than the real time.
// Counter "allocations": heap allocations made during the renderer's frame (the scene does not
// change), the driver's included. PROUD_BENCH_SCREENSHOT_DIR=folder writes each run's last picture there.
// BM_LandscapeRun: 1,200 frames one after another as the program's frame loop draws them
// (each Render waits for the previous frame's fence only, so a frame's world step overlaps the
// rasterising of the one before), reporting the mean time a frame ("frame_ms", the last one's
// queued work included) and the process's peak resident memory: without the fence the
// driver's queue grows by about 1 MB a frame.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "OffscreenRenderer.h"
#include "platform/engine/World.h"
#include "platform/render/QualitySettings.h"

namespace {

using namespace Engine;

// A world of the screen's size with the content's landscape loaded.
std::unique_ptr<World> Landscape(benchmark::State& state, int width, int height) {
  return BenchSupport::ContentScene(state, "Krajina", width, height);
}

void BM_Landscape(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto shadowDistance = static_cast<float>(state.range(2));
  SdlWindow window;
  const auto renderer = BenchSupport::OpenOffscreen(state, window, width, height);
  if (!renderer) return;
  const auto landscape = Landscape(state, width, height);
  if (!landscape) return;
  World& world = *landscape;
  QualitySettings::SetShadowDistance(shadowDistance);
  QualitySettings::SetShadowResolution(static_cast<int>(state.range(3)));
  // A second of frames first: the steam's first puffs come after a third of one, and the driver
  // compiles its code for a new texture or state (allocating) when it is first drawn.
  for (int i = 0; i < 60; ++i) {
    world.Step(1.0f / 60.0f);
    renderer->Render(world, width, height);
  }
  renderer->WaitForFrame();
  long long rendererAllocations = 0;
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    const long long before = BenchSupport::HeapAllocations();
    renderer->Render(world, width, height);
    rendererAllocations += BenchSupport::HeapAllocations() - before;
    renderer->WaitForFrame();
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(rendererAllocations), benchmark::Counter::kAvgIterations);
  if (const char* dir = std::getenv("PROUD_BENCH_SCREENSHOT_DIR"))
    renderer->WriteScreenshot(std::string(dir) + "/landscape_" + std::to_string(width) + "x" + std::to_string(height) +
                                 "_shadows" + std::to_string(state.range(2)) + "_map" + std::to_string(state.range(3)) +
                                 ".png",
                             width, height);
}
void LandscapeArguments(benchmark::internal::Benchmark* b) {
  b->ArgNames({"width", "height", "shadows", "map"});
  for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1920, 1080}, std::pair{2048, 1536}}) {
    b->Args({width, height, 0, 2048});
    for (const int distance : {70, 400})
      for (const int map : {2048, 1024}) b->Args({width, height, distance, map});
  }
}
BENCHMARK(BM_Landscape)->Apply(LandscapeArguments)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LandscapeRun(benchmark::State& state) {
  constexpr int kWidth = 1280, kHeight = 800, kFrames = 1200;
  SdlWindow window;
  const auto renderer = BenchSupport::OpenOffscreen(state, window, kWidth, kHeight);
  if (!renderer) return;
  const auto landscape = Landscape(state, kWidth, kHeight);
  if (!landscape) return;
  World& world = *landscape;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    for (int frame = 0; frame < kFrames; ++frame) {
      world.Step(1.0f / 60.0f);
      renderer->Render(world, kWidth, kHeight);
    }
  renderer->WaitForFrame();
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["frame_ms"] = elapsed.count() / kFrames;
}
BENCHMARK(BM_LandscapeRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
