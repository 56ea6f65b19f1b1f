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
  bool dpiGiven = false;  // --dpi was on the command line
  bool noShell = false;   // --no-shell: the --scene scene is loaded alone
  std::string micFile;    // --mic-file: raw PCM played in as the microphone
};

// Parses the arguments (without the program name); false with a one-line error.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);
std::string DefaultContentDir();
std::string DefaultDataDir();

class World;

// What drives the frames: the headless host steps a fixed 1/60 s, a window host pumps its
// events, renders and presents.
class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // Before each frame; false ends the run (the window was closed).
  virtual bool BeginFrame(World& world) { return true; }
  // The frame time of the next frame in seconds.
  virtual float FrameTime() { return 1.0f / 60.0f; }
  virtual void EndFrame(World& world) {}
  // After the last frame, before the application-quit callbacks.
  virtual bool Finish(World& world) { return true; }
};

// Loads the first scene of the content, feeds the script's events, and runs frames until the
// application quits, the host stops or the budget (counted in 1/60 s frames) ends. Returns the
// process exit code.
int RunFrames(const RunnerOptions& options, FrameHost& host);
int RunHeadless(const RunnerOptions& options);

}  // namespace Engine
