// The program: parses the command line and runs the application headless or in a window.
#include <string>
#include <vector>

#include "platform/backends/sdl/DesktopHost.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runner.h"

int main(int argc, char** argv) {
  Engine::RunnerOptions options;
  std::string error;
  if (!Engine::ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    Engine::Log::Error("proud: " + error);
    return 2;
  }
  Engine::Log::SetConsoleLevel(options.logLevel);
  return options.headless ? Engine::RunHeadless(options) : Engine::RunDesktop(options);
}
