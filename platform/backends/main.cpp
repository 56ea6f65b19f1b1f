// The program: parses the command line and runs the application headless or in a window (in
// the browser build: in the page's canvas).
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Runner.h"
#ifdef __EMSCRIPTEN__
#include "platform/backends/web/WebHost.h"
#else
#include "platform/backends/sdl/DesktopHost.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
  args = Engine::WebArguments(args);
#endif
  Engine::RunnerOptions options;
  std::string error;
  if (!Engine::ParseRunnerOptions(args, options, error)) {
    Engine::Log::Error("proud: " + error);
    return 2;
  }
  Engine::Log::SetConsoleLevel(options.logLevel);
  if (options.headless) return Engine::RunHeadless(options);
#ifdef __EMSCRIPTEN__
  if (!Engine::InBrowser()) {
    Engine::Log::Error("proud: outside a browser only --headless runs");
    return 2;
  }
  return Engine::RunBrowser(options);
#else
  return Engine::RunDesktop(options);
#endif
}
