// Loading the models of the landscape (each file once, as the Krajina scene does) into a fresh
// world; goal: under 100 ms for all of them.
#include <benchmark/benchmark.h>

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace {

const char* const kLandscapeModels[] = {
    "Models/Teren",          "Models/Jaderna elektrarna", "Models/Rozvodna",
    "Models/Stozar 400 kV",  "Models/Stozar 400 kV kotevni", "Models/Stozar 110 kV",
    "Models/Sloup 22 kV",    "Models/Distribucni transformator", "Models/Dum 1",
    "Models/Dum 2",          "Models/Dum 3",              "Models/Strom listnaty",
    "Models/Strom jehlicnaty", "Models/Vetrna elektrarna", "Models/Fotovoltaicka elektrarna",
};

void BM_LoadLandscapeModels(benchmark::State& state) {
  Engine::PlatformConfig config;
  config.contentDir = PROUD_SOURCE_DIR "/content";
  for (auto _ : state) {
    Engine::World world(config);
    for (const char* path : kLandscapeModels) benchmark::DoNotOptimize(Engine::Resources::LoadTemplate(path));
  }
}
BENCHMARK(BM_LoadLandscapeModels)->Unit(benchmark::kMillisecond);

void BM_LoadLandscapeScene(benchmark::State& state) {
  Engine::PlatformConfig config;
  config.contentDir = PROUD_SOURCE_DIR "/content";
  for (auto _ : state) {
    Engine::World world(config);
    benchmark::DoNotOptimize(world.LoadScene("Krajina"));
  }
}
BENCHMARK(BM_LoadLandscapeScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
