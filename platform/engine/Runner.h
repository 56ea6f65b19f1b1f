#pragma once
// The program's command line and the headless frame loop.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/InputScript.h"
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

// One run of the application, a frame at a time, for hosts whose frames are called from outside
// (the browser's animation frames): Start loads the first scene of the content, each Step runs
// one frame and feeds the script's events, Finish ends the run.
class FrameLoop {
 public:
  FrameLoop(const RunnerOptions& options, FrameHost& host);
  ~FrameLoop();
  // False when the run cannot start; Finish then gives the exit code.
  bool Start();
  // One frame; false once the application quits, the host stops or the budget (counted in
  // 1/60 s frames) ends.
  bool Step();
  // Ends the run and returns the process exit code.
  int Finish();

 private:
  const RunnerOptions& options;
  FrameHost& host;
  InputScript script;
  std::unique_ptr<World> world;
  long long budget = -1;
  long long frame = 0;
  int failure = 0;  // exit code of a run that could not start
  bool ownsMicrophone = false;  // the headless microphone was installed for the run
};

// Runs a FrameLoop to its end. Returns the process exit code.
int RunFrames(const RunnerOptions& options, FrameHost& host);
int RunHeadless(const RunnerOptions& options);

}  // namespace Engine
