#pragma once
// The program's command line and the headless frame loop.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"

namespace Engine {

struct RunnerOptions {
  bool headless = false;
  PlatformConfig platform;
  long long frames = -1;   // -1: no frame budget
  double seconds = -1;     // -1: no time budget
  std::string scriptFile;
  std::string screenshotFile;
  LogLevel logLevel = LogLevel::Info;
};

// Parses the arguments (without the program name); false with a one-line error.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);
std::string DefaultContentDir();
std::string DefaultDataDir();

// Runs the frame loop without a window at a fixed step of 1/60 s: loads the first scene of
// the content, feeds the script's events, and stops when the application quits or the
// budget ends. Returns the process exit code.
int RunHeadless(const RunnerOptions& options);

}  // namespace Engine
