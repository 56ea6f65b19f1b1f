// A frame of a scene with 200 lit meshes (boxes and spheres), 50 line renderers of 31 points
// and a UI of 100 texts at 1280x800: evaluated headless (the engine's loop alone), and
// evaluated and rendered through SDL's offscreen driver (Mesa's software OpenGL), waiting for
// the picture each frame. The rendered frame's argument is the spheres' segment count: 24
// (720 triangles each) or 12 (168), which shows what the software rasteriser's triangle
// throughput costs. Counter "allocations": the renderer's heap allocations per frame.
// PROUD_BENCH_SCREENSHOT=file.png writes the last picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backends/gl/GlFunctions.h"
#include "AllocationCounter.h"
#include "OffscreenRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace Engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

std::shared_ptr<Material> MakeMaterial(ShaderKind kind, const Color& color) {
  auto material = std::make_shared<Material>();
  material->shader = kind;
  material->color = color;
  return material;
}

// Takes no world, and GameObject::Create isn't given one either, so both benchmarks construct
// their World before calling this.
void BuildScene(int sphereSegments) {
  GameObject* camera = GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  camera->transform().SetPosition(Vector3(0, 25, -60));
  camera->transform().SetRotation(Euler(20, 0, 0));
  GameObject::Create("Sun")->AddComponent<Light>()->transform().SetRotation(Euler(50, -30, 0));

  const auto box = MeshPrimitives::Box(Vector3(2.0f));
  // The second count is two thirds of the first: 24 gives 16 and 12 gives 8. That agrees with the
  // triangle counts 2 * 24 * 15 = 720 and 2 * 12 * 7 = 168.
  const auto sphere = MeshPrimitives::Sphere(1.2f, sphereSegments, sphereSegments * 2 / 3);
  const auto steel = MakeMaterial(ShaderKind::Lit, {0.55f, 0.57f, 0.6f, 1});
  const auto brick = MakeMaterial(ShaderKind::Lit, {0.7f, 0.3f, 0.2f, 1});
  for (int i = 0; i < 200; ++i) {
    GameObject* object = GameObject::Create("Mesh " + std::to_string(i));
    // Ten rows of twenty: x runs from -50 to 45 in steps of 5 and z from 0 to 54 in steps of 6, so
    // mesh 199 stands at (45, 1, 54).
    object->transform().SetPosition(Vector3(static_cast<float>(i % 20 - 10) * 5.0f, 1.0f, static_cast<float>(i / 20) * 6.0f));
    object->AddComponent<MeshFilter>()->SetSharedMesh(i % 2 ? box : sphere);
    // Mesh alternates by twos and material by threes, so all four pairs occur: 100 boxes and 100
    // spheres, 67 of the objects in brick and 133 in steel.
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(i % 3 ? steel : brick);
  }

  const auto copper = MakeMaterial(ShaderKind::Line, {0.85f, 0.5f, 0.2f, 1});
  for (int l = 0; l < 50; ++l) {
    auto* line = GameObject::Create("Line " + std::to_string(l))->AddComponent<LineRenderer>();
    line->SetSharedMaterial(copper);
    line->SetStartWidth(0.15f);
    line->SetEndWidth(0.15f);
    std::vector<Vector3> points;
    for (int p = 0; p <= 30; ++p) {
      const float t = static_cast<float>(p) / 30.0f;
      points.emplace_back(-50.0f + 100.0f * t, 12.0f + static_cast<float>(l % 5) - 4.0f * std::sin(t * 3.1415927f),
                          static_cast<float>(l / 5) * 6.0f);
    }
    line->SetPositions(points);
  }

  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  for (int t = 0; t < 100; ++t) {
    GameObject* label = GameObject::CreateWith<RectTransform>("Label " + std::to_string(t), &canvas->transform());
    // The cast is unchecked and relies on CreateWith<RectTransform> having made the label's
    // transform a RectTransform.
    auto* rect = static_cast<RectTransform*>(&label->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    // Ten columns of 128 and ten rows of 80 span the 1280x800 screen. Label 99 starts at (1152,
    // 720), and the size of 124x40 keeps neighbours from overlapping.
    rect->SetAnchoredPosition({static_cast<float>(t % 10) * 128.0f, static_cast<float>(t / 10) * 80.0f});
    rect->SetSizeDelta({124, 40});
    auto* text = label->AddComponent<Text>();
    text->SetText("Rozvodna č. " + std::to_string(t) + " – 22 kV");
    text->SetFontSize(14);
  }
}

PlatformConfig Screen() {
  PlatformConfig config;
  config.screenWidth = kWidth;
  config.screenHeight = kHeight;
  return config;
}

void BM_HeadlessFrame(benchmark::State& state) {
  World world(Screen());
  BuildScene(24);
  // One step outside the loop keeps the work of the new scene's first frame out of the timing.
  world.Step(1.0f / 60.0f);
  for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_RenderedFrame(benchmark::State& state) {
  // The window is declared before the renderer and the world, so it is destroyed after both of
  // them.
  SdlWindow window;
  const auto renderer = BenchSupport::OpenOffscreen(state, window, kWidth, kHeight);
  if (!renderer) return;
  World world(Screen());
  BuildScene(static_cast<int>(state.range(0)));
  world.Step(1.0f / 60.0f);
  renderer->Render(world, kWidth, kHeight);
  // Waits for the warm-up frame, so that its drawing isn't counted in the first timed iteration.
  Gl::Finish();
  long long rendererAllocations = 0;
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    // The count is read right around Render, which leaves the allocations of the world's step and
    // of Finish out. kAvgIterations then divides the sum: 500 allocations in 100 iterations are
    // reported as 5.
    const long long before = BenchSupport::HeapAllocations();
    renderer->Render(world, kWidth, kHeight);
    rendererAllocations += BenchSupport::HeapAllocations() - before;
    // Without this wait an iteration could end with drawing still queued, and its cost would fall
    // into a later one or into none.
    Gl::Finish();
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(rendererAllocations), benchmark::Counter::kAvgIterations);
  if (const char* file = std::getenv("PROUD_BENCH_SCREENSHOT")) renderer->WriteScreenshot(file, kWidth, kHeight);
}
BENCHMARK(BM_RenderedFrame)->Arg(24)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
