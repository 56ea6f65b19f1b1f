// A frame of the assembly puzzle ("PuzzleGame" with the steam turbine, without the shell)
// rendered through SDL's offscreen driver (Mesa's software OpenGL) while the parts menu is
// open: the main view plus one projector camera per menu item, each rendering its part into
// its own texture (256 texels at 1280x800, 512 at 2048x1536); only the items inside the
// menu's visible area render. "images" 0 hides the menu for comparison: the difference is the
// menu's cost. Each frame waits for the renderer's fence. Counter "projectors": cameras
// rendering menu images.
#include <benchmark/benchmark.h>

#include <memory>

#include "OffscreenRenderer.h"
#include "games/puzzle/PuzzleApplication.h"
#include "games/puzzle/ui/ComponentMenu.h"
#include "games/puzzle/ui/GameUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace {

using namespace Engine;

// The puzzle through its intro, solving started; none (the benchmark skipped) when it does not load.
std::unique_ptr<World> Puzzle(benchmark::State& state, int width, int height) {
  auto world = BenchSupport::ContentScene(state, "PuzzleGame", width, height, "/tmp/proud-bench-puzzle");
  if (!world) return nullptr;
  for (int i = 0; i < 12 * 60; ++i) world->Step(1.0f / 60);
  auto* application = Game::Puzzle::PuzzleApplication::Instance();
  if (!application || !application->Model()) {
    state.SkipWithError("the puzzle has no model");
    return nullptr;
  }
  Game::Puzzle::GameUI::Instance()->CloseDialogs();
  application->StartSolving();
  return world;
}

void BM_PuzzleMenuFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  SdlWindow window;
  const auto renderer = BenchSupport::OpenOffscreen(state, window, width, height);
  if (!renderer) return;
  const auto puzzle = Puzzle(state, width, height);
  if (!puzzle) return;
  World& world = *puzzle;
  Game::Puzzle::ComponentMenu* menu = Game::Puzzle::GameUI::Instance()->ComponentMenu();
  menu->gameObject().SetActive(state.range(2) != 0);
  for (int i = 0; i < 30; ++i) {
    world.Step(1.0f / 60.0f);
    renderer->Render(world, width, height);
  }
  int projectors = 0;
  for (auto* item : menu->ComponentMenuItems()) projectors += item->Projector()->ProjectorCamera()->Enabled();
  renderer->WaitForFrame();
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    renderer->Render(world, width, height);
    renderer->WaitForFrame();
  }
  state.counters["projectors"] = projectors;
}
BENCHMARK(BM_PuzzleMenuFrame)
    ->ArgNames({"width", "height", "images"})
    ->Args({1280, 800, 1})
    ->Args({1280, 800, 0})
    ->Args({2048, 1536, 1})
    ->Args({2048, 1536, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
