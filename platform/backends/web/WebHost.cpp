/*
 * Builds a browser run, hands it to the page's animation frames and takes it apart when the frame
 * loop stops. RunBrowser opens the canvas, then the renderer, then the page services, and starts
 * the loop last; a failure on the way returns before the run is placed in Current(). From then on
 * Frame reaches the run through Current(), and End releases it.
 */
#include "platform/backends/web/WebHost.h"

#include <emscripten.h>

#include <memory>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/backends/web/WebFrameHost.h"
#include "platform/backends/web/WebHostingPage.h"
#include "platform/backends/web/WebMicrophone.h"
#include "platform/engine/Log.h"
#include "platform/services/HostingPage.h"

namespace Engine {
namespace {

// Everything a browser run keeps between animation frames.
struct BrowserRun {
  // The order of the members matters: host keeps references to canvas and to this copy of options,
  // and loop is given host, so each must be declared after what it uses. Destruction runs the
  // other way round.
  explicit BrowserRun(const RunnerOptions& given) : options(given), host(canvas, options), loop(options, host) {}
  RunnerOptions options;
  WebCanvas canvas;
  WebFrameHost host;
  FrameLoop loop;
};

std::unique_ptr<BrowserRun>& Current() {
  static std::unique_ptr<BrowserRun> run;
  return run;
}

void End(int code) {
  emscripten_cancel_main_loop();
  Current().reset();
  Microphone::SetBackend(nullptr);
  // This call goes through the backend that the next line removes, so the two cannot change
  // places.
  HostingPage::Call("applicationStopped", {static_cast<double>(code)});
  SetHostingPageBackend(false);
}

void Frame() {
  BrowserRun& run = *Current();
  // Finish is evaluated as End's argument, before End destroys the run; the reference run is
  // dangling afterwards.
  if (!run.loop.Step()) End(run.loop.Finish());
}

}  // namespace

bool InBrowser() { return EM_ASM_INT({ return typeof window !== 'undefined' && typeof document !== 'undefined'; }); }

std::vector<std::string> WebArguments(const std::vector<std::string>& given) {
  std::vector<std::string> args = {"--content", "/content", "--data-dir", "/data"};
  if (InBrowser()) args.insert(args.end(), {"--platform", "webgl"});
  args.insert(args.end(), given.begin(), given.end());
  return args;
}

int RunBrowser(const RunnerOptions& options) {
  auto run = std::make_unique<BrowserRun>(options);
  std::string error;
  if (!run->canvas.Open(error)) {
    Log::Error("proud: " + error);
    return 1;
  }
  run->options.platform.screenWidth = run->canvas.Width();
  run->options.platform.screenHeight = run->canvas.Height();
  if (!run->host.Initialise(error)) {
    Log::Error("proud: the renderer cannot start: " + error);
    return 1;
  }
  SetHostingPageBackend(true);
  Microphone::SetBackend(std::make_unique<WebMicrophone>());
  // End works on Current(), which is still empty here, so a failed start takes back the two
  // backends itself.
  if (!run->loop.Start()) {
    Microphone::SetBackend(nullptr);
    SetHostingPageBackend(false);
    return run->loop.Finish();
  }
  // Ownership moves before the main loop is set, because Frame dereferences Current() without a
  // check.
  Current() = std::move(run);
  // The browser calls Frame once per animation frame; this call does not return.
  emscripten_set_main_loop(&Frame, 0, 1);
  return 0;
}

}  // namespace Engine
