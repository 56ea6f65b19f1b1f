// One frame of the engine loop with many objects that each have a per-frame component.
#include <benchmark/benchmark.h>

#include "platform/engine/World.h"

namespace {

// Does next to nothing in Update, so the frame time is mostly the engine's own cost of reaching
// each component.
class Spinner : public Engine::Component {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  Engine::World world;
  for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("Object")->AddComponent<Spinner>();
  world.Step(1.0f / 60.0f);
  for (auto _ : state) world.Step(1.0f / 60.0f);
  // Counts one item per object and frame, which makes the rates for 1000 and 10000 objects
  // comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FindObjectsOfType(benchmark::State& state) {
  Engine::World world;
  for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("Object")->AddComponent<Spinner>();
  // DoNotOptimize keeps the compiler from dropping a search whose result is otherwise unused.
  for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectsOfType<Spinner>());
}
BENCHMARK(BM_FindObjectsOfType)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
