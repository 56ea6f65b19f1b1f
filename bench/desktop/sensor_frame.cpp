// A frame of the whole application headless while a sensor task is being played: the shell,
// the game screen, the task and its 3D scene (nothing is drawn). The headless microphone
// plays a level just under the blowing threshold, so the tasks read it every frame and never
// finish. Counter "micAllocations": heap allocations per frame made by capturing and reading
// the microphone (the level reader's update and the capture pump); the goal is 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/App.h"
#include "app/Canvas3D.h"
#include "games/sensor/GameContainer.h"
#include "games/sensor/GameScreen.h"
#include "games/sensor/GameView.h"
#include "games/sensor/MicInput.h"
#include "platform/backends/null/HeadlessMicrophone.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/services/Microphone.h"

namespace {

using namespace Engine;

// The application on a 1280x800 desktop with the task's scene open and its start pressed;
// none (the benchmark skipped) when the task does not start.
std::unique_ptr<World> Task(benchmark::State& state, const std::string& scene) {
  Microphone::SetBackend(std::make_unique<HeadlessMicrophone>());
  Microphone::SetScriptedLevel(0.4f);  // a squared level of 0.16
  PlatformConfig config;
  config.contentDir = PROUD_SOURCE_DIR "/content";
  config.dataDir = "/tmp/proud-bench-sensor";
  auto world = std::make_unique<World>(config);
  if (!world->LoadScene(world->resources().BuildScenes().front())) return nullptr;
  for (int i = 0; i < 120; ++i) world->Step(1.0f / 60);
  Game::App::Instance()->LoadScene(scene, true, "");
  for (int i = 0; i < 60; ++i) world->Step(1.0f / 60);
  auto* screen = dynamic_cast<Game::GameScreen*>(Game::App::Instance()->ScreenManager()->CurrectScreen());
  Game::GameView* game = screen ? screen->gameContainer->GameInstance() : nullptr;
  if (!game) {
    state.SkipWithError(("the task " + scene + " does not start").c_str());
    return nullptr;
  }
  game->gameObject().SendMessage("StartButtonHandler");
  for (int i = 0; i < 60; ++i) world->Step(1.0f / 60);
  return world;
}

void BM_SensorTaskFrame(benchmark::State& state, const char* scene) {
  auto world = Task(state, scene);
  if (!world) return;
  auto* mic = FindObjectOfType<Game::MicInput>();
  long long micAllocations = 0;
  for (auto _ : state) {
    world->Step(1.0f / 60);
    const long long before = BenchSupport::HeapAllocations();
    Microphone::Pump();
    if (mic) mic->Update();
    micAllocations += BenchSupport::HeapAllocations() - before;
  }
  state.counters["micAllocations"] =
      benchmark::Counter(static_cast<double>(micAllocations), benchmark::Counter::kAvgIterations);
  world.reset();
  Microphone::SetBackend(nullptr);
}
BENCHMARK_CAPTURE(BM_SensorTaskFrame, GameTurbina, "GameTurbina")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SensorTaskFrame, GameVitr, "GameVitr")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SensorTaskFrame, GameGenerator, "GameGenerator")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
