/*
 * Starts the game from a developer scene and fits canvases to the display. Start launches a
 * routine that loads the game scene, waits a little and then calls Init on the referenced game.
 * Separately, the canvas scale is computed from screen density and corrected for the physical
 * diagonal, and a second component keeps its rectangle as large as the display.
 */
#include "games/grid/GameZivurDevel.h"

#include <cstdio>
#include <string>

#include "games/sensor/GameZivur.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "stagetools/screens/ScreenUtils.h"

namespace Game::Zivur {
namespace {

constexpr float StartDelaySeconds = 0.2f;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::GameZivurDevel, "GameZivurDevel")
PROUD_REGISTER_COMPONENT(Game::Zivur::GameScreenDevel, "GameScreenDevel")

void GameZivurDevel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("gameZivur", &GameZivurDevel::gameZivur);
  f.Add("canvas", &GameZivurDevel::canvas);
}

void GameZivurDevel::Start() { StartRoutine(Startup()); }

Engine::Routine GameZivurDevel::Startup() {
  Engine::AsyncOperationPtr load = Engine::World::Current().LoadSceneAsync("GameZivur", Engine::LoadSceneMode::Additive);
  // Init must come after the additive load has finished; the delay then gives the loaded scene a
  // moment to run.
  co_await Engine::WaitFor(load);
  co_await Engine::WaitForSeconds(StartDelaySeconds);
  if (Game::GameZivur* game = gameZivur.Get()) game->Init();
}

void GameZivurDevel::SetCanvasScaleFromDpi() {
  const bool mobile = Engine::Application::IsMobilePlatform();
  const float density = mobile ? StageTools::Screens::ScreenUtils::Dpi() : 96.0f;
  const float defaultDensity = mobile ? 160.0f : 96.0f;
  // A mobile screen of 320 DPI gives 320 / 160 = 2, which a 7 inch diagonal reduces to 1.6.
  // Desktop stays at 1.
  const float scale = UpdateCanvasScaleFromTabletDiagonal(mobile ? density / defaultDensity : 1.0f);
  if (Engine::Canvas* target = canvas.Get()) target->SetScaleFactor(scale);
  char text[160];
  std::snprintf(text, sizeof text, "DPI: %g; Platform: %s; Default Platform DPI: %g; Scale: %g", static_cast<double>(density),
                mobile ? "mobile" : "desktop", static_cast<double>(defaultDensity), static_cast<double>(scale));
  Engine::Log::Info(text);
}

float GameZivurDevel::UpdateCanvasScaleFromTabletDiagonal(float canvasScale) {
  const float diagonal = StageTools::Screens::ScreenUtils::DiagonalInches();
  // The limits are inclusive: 9 inches and up keep the scale, 8 up to 9 take 0.9 of it, smaller
  // screens 0.8.
  if (!Engine::Application::IsMobilePlatform() || diagonal >= 9.0f) return canvasScale;
  return canvasScale * (diagonal >= 8.0f ? 0.9f : 0.8f);
}

void GameScreenDevel::DeclareFields(Engine::FieldList& f) { Component::DeclareFields(f); }

// Set every frame, so the rectangle follows a resized window.
void GameScreenDevel::Update() {
  if (Engine::RectTransform* rect = Engine::RectTransformOf(*this))
    rect->SetSizeDelta({static_cast<float>(Engine::Display::Width()), static_cast<float>(Engine::Display::Height())});
}

}  // namespace Game::Zivur
