/*
 * Carries one browser frame from the canvas's events to the drawn picture and the stored data.
 * BeginFrame hands input, focus and size on, FrameTime measures the step, and EndFrame draws first
 * and saves afterwards. Initialise serves both the start and a restored context, so the frame code
 * uses whatever renderer it built last.
 */
#include "platform/backends/web/WebFrameHost.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/backends/web/WebStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/World.h"
#include "platform/render/Cursor.h"

namespace Engine {
namespace {
constexpr double kStoreInterval = 1000.0;  // milliseconds
}  // namespace

WebFrameHost::WebFrameHost(WebCanvas& c, const RunnerOptions& o) : canvas(c), options(o) {}

WebFrameHost::~WebFrameHost() = default;

bool WebFrameHost::Initialise(std::string& error) {
  SetDataWrittenHandler(&WebStorage::Store);
  // The new renderer is constructed before the assignment destroys the old one, so after a
  // restored context both exist for a moment.
  renderer = std::make_unique<GlRenderer>();
  return renderer->Initialise(error);
}

bool WebFrameHost::BeginFrame(World& world) {
  canvas.BeginFrame(world.input());
  // Changes are passed on one by one in order, so a loss and a regain within one frame both reach
  // the world.
  for (const bool focused : canvas.TakeFocusChanges()) world.SetFocus(focused);
  canvas.SetFullScreen(world.platform().fullScreen);
  Display::SetSize(canvas.Width(), canvas.Height());
  if (canvas.TakeContextRestored()) {
    std::string error;
    if (!Initialise(error)) Log::Error("proud: the renderer cannot start again: " + error);
  }
  return true;
}

float WebFrameHost::FrameTime() {
  if (!options.screenshotFile.empty()) return 1.0f / 60.0f;
  const double now = emscripten_get_now();
  // last is 0 until the first call, which therefore counts as 1/60 s. Later, 1000 ms followed by
  // 1016 ms gives 0.016, and a pause of 5 s is cut to 0.1.
  const double elapsed = last > 0 ? (now - last) / 1000.0 : 1.0 / 60.0;
  last = now;
  return static_cast<float>(std::clamp(elapsed, 0.0, 0.1));
}

void WebFrameHost::EndFrame(World& world) {
  canvas.SetCursorHidden(!Cursor::Visible() || (Cursor::Texture() && Cursor::Mode() == CursorMode::ForceSoftware));
  if (!canvas.ContextLost()) renderer->Render(world, canvas.Width(), canvas.Height());
  // The page can be closed at any moment: changed settings are saved at once, and saving
  // stores the data folder.
  if (world.settings().Unsaved()) world.settings().Save();
  const double now = emscripten_get_now();
  if (now - lastStored >= kStoreInterval) {
    lastStored = now;
    WebStorage::Store();
  }
}

bool WebFrameHost::Finish(World&) {
  // Files written since the last periodic store in EndFrame would otherwise be left out.
  WebStorage::Store();
  SetDataWrittenHandler(nullptr);
  return true;
}

}  // namespace Engine
