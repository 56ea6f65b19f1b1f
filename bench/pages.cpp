// Desktop pages: drawing the longest content page at the width of a 1280x800 screen, the view
// from Init to its first picture (worker included), and a frame of the view while it scrolls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/content/DesktopHtmlContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/services/PageRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// Times page rendering at two levels: one benchmark calls the page renderer directly, the other
// three drive a DesktopHtmlContent view inside a ViewWorld. Each benchmark builds its own world
// from Config before its timed loop. The view moves on through world.Step, so Open has to step the
// world until loading ends.
const char* const LongestPage = "pages/Sources/nuclear.html";

Engine::PlatformConfig Config() {
  Engine::PlatformConfig config;
  config.contentDir = PROUD_SOURCE_DIR "/content";
  config.dataDir = "/tmp/proud-bench-pages";
  return config;
}

void BM_RenderLongestPage(benchmark::State& state) {
  Engine::World world(Config());
  auto renderer = Engine::PageRenderer::Create();
  if (!renderer) {
    state.SkipWithError("no page renderer in this build");
    return;
  }
  // Fonts and stylesheet are read once here, outside the loop, so reading them is not part of the
  // measured time.
  Engine::PageRequest request;
  request.path = Engine::Application::StreamingAssetsPath() + "/Content/" + LongestPage;
  request.width = static_cast<int>(state.range(0));
  request.fonts = Engine::PageFonts::LoadDefault();
  request.userStylesheet = *Engine::ReadFileBytes(Engine::Application::StreamingAssetsPath() + "/" +
                                                  Game::DesktopHtmlContent::DesktopStylesheet);
  std::size_t bytes = 0;
  for (auto _ : state) {
    Engine::RenderedPage page = renderer->Render(request);
    // Keeps the size from the last iteration; a render without a picture reports 0.
    bytes = page.picture ? page.picture->Pixels().size() : 0;
    benchmark::DoNotOptimize(page);
  }
  state.counters["picture_MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_RenderLongestPage)->Arg(1007)->Arg(1280)->Unit(benchmark::kMillisecond);

// A view in the panel of a 1280x800 desktop (1007 x 736 pixels beside the menu).
struct ViewWorld {
  // Must stay a member with its own initializer: it is then constructed before the constructor
  // body creates objects in it.
  Engine::World world{Config()};
  Game::DesktopHtmlContent* view = nullptr;

  ViewWorld() {
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* instance = Engine::Instantiate(
        Engine::Resources::LoadTemplate("Templates/Content/DesktopHtmlContent"), &canvas->transform());
    view = instance->GetComponent<Game::DesktopHtmlContent>();
    view->RectTransform()->SetSizeDelta({1007, 736});
  }
  void Open() {
    // The path is wrapped as a std::string because std::any_cast matches the exact stored type,
    // not a const char*.
    view->Init(std::any(std::string(LongestPage)));
    // There is no time limit: this runs for as long as the view reports loading. The sleep keeps
    // the loop from spinning, but adds its own length to the measured time.
    while (view->Loading()) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      world.Step(1.0f / 60.0f);
    }
  }
};

void BM_ViewFirstPicture(benchmark::State& state) {
  ViewWorld w;
  if (!Engine::PageRenderer::Available()) {
    state.SkipWithError("no page renderer in this build");
    return;
  }
  for (auto _ : state) w.Open();
}
// Wall-clock time is needed because the main thread's CPU time leaves out the worker's work and
// the sleeps in Open.
BENCHMARK(BM_ViewFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollingFrame(benchmark::State& state) {
  ViewWorld w;
  if (!Engine::PageRenderer::Available()) {
    state.SkipWithError("no page renderer in this build");
    return;
  }
  w.Open();
  float step = 7;
  for (auto _ : state) {
    // Turns round before the next step would leave the page. With a MaxScroll of 20 the positions
    // from 0 run 7, 14, then 7, 0, 7, so every frame really scrolls.
    if (w.view->Scroll() + step > w.view->MaxScroll() || w.view->Scroll() + step < 0) step = -step;
    w.view->ScrollTo(w.view->Scroll() + step);
    w.world.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_ScrollingFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  ViewWorld w;
  // Without a renderer this is not skipped; it then times frames of a view that was never given a
  // page.
  if (Engine::PageRenderer::Available()) w.Open();
  for (auto _ : state) w.world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
