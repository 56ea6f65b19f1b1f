/*
 * Turns command-line arguments into RunnerOptions and runs a World frame by frame on a FrameHost.
 * ParseRunnerOptions fills in defaults, applies the options from a table and then checks what
 * depends on several of them. RunFrames drives a FrameLoop: Start loads script, microphone and
 * first scene, Step runs one frame until it returns false, and Finish shuts down and gives the
 * exit code. Finish is also called after a failed Start, whose `failure` value it passes on. A
 * headless run uses the same loop with a plain FrameHost.
 */
#include "platform/engine/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "platform/backends/null/HeadlessMicrophone.h"
#include "platform/engine/Input.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/World.h"

namespace Engine {
namespace fs = std::filesystem;

std::string DefaultContentDir() { return (fs::path(PROUD_SOURCE_DIR) / "content").string(); }

// Prefers XDG_DATA_HOME, then HOME, then the temporary folder. A variable that is set but empty
// counts as unset, since it would give a relative path.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "proud").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "proud").string();
  return (fs::temp_directory_path() / "proud").string();
}

namespace {

constexpr double kDaySeconds = 86400.0;
constexpr int kMinScreen = 16;
constexpr int kMaxScreen = 16384;
constexpr double kMinDpi = 20;
constexpr double kMaxDpi = 2000;

// Both numbers must fill their part exactly: the first has to end at the 'x', the second at the
// end of the text. "1280x800" passes, "1280 x800" and "1280x800px" don't. A missing number reads
// as 0 and fails the minimum. The results are written only on success.
bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  const long width = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  const long height = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0' || width < kMinScreen || height < kMinScreen || width > kMaxScreen || height > kMaxScreen)
    return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

// A finite number within [low, high].
bool ParseNumber(const std::string& text, double low, double high, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // Empty text needs its own test, because strtod then stops at the terminating zero just as after
  // a complete number. isfinite rejects "inf" and "nan", which strtod accepts.
  return !text.empty() && *end == '\0' && std::isfinite(out) && out >= low && out <= high;
}

// Whether the screenshot can be written: its folder is made as the screenshot would make it,
// and a file that did not exist is removed again.
bool ScreenshotWritable(const std::string& path) {
  std::error_code ec;
  const fs::path file(path);
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (fs::is_directory(file, ec)) return false;
  // Must be asked before the open below, which creates a missing file.
  const bool existed = fs::exists(file, ec);
  // Append mode tests for write access without emptying a picture that is already there.
  const bool writable = static_cast<bool>(std::ofstream(path, std::ios::binary | std::ios::app));
  if (writable && !existed) fs::remove(file, ec);
  return writable;
}

// One option: its name, whether a value follows, and what it sets (false with the error).
struct OptionSpec {
  const char* name;
  bool takesValue;
  // For an option without a value the first argument is an empty string.
  std::function<bool(const std::string& value, RunnerOptions& options, std::string& error)> apply;
};

// Returns false so that a check and its message fit in one expression: `check || Fail(error,
// text)`.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

const std::vector<OptionSpec>& Options() {
  using O = RunnerOptions;
  // The lambdas for plain switches return the assignment itself, whose value true also reports
  // success. The table is built once and its order doesn't matter for the lookup.
  static const std::vector<OptionSpec> options = {
      {"--headless", false, [](const std::string&, O& o, std::string&) { return o.headless = true; }},
      {"--fullscreen", false, [](const std::string&, O& o, std::string&) { return o.platform.fullScreen = true; }},
      {"--kiosk", false, [](const std::string&, O& o, std::string&) { return o.platform.kiosk = o.platform.fullScreen = true; }},
      {"--simulate-mobile", false,
       [](const std::string&, O& o, std::string&) { return o.platform.simulateMobile = true; }},
      {"--simulate-phone", false,
       [](const std::string&, O& o, std::string&) { return o.platform.simulatePhone = true; }},
      {"--platform", true,
       [](const std::string& v, O& o, std::string& error) {
         return Application::ParsePlatform(v, o.platform.kind) ||
                Fail(error, "unknown platform '" + v +
                                "' (windows, mac, editor-windows, editor-mac, android, ios, webgl, wp8)");
       }},
      {"--screen", true,
       [](const std::string& v, O& o, std::string& error) {
         return ParseSize(v, o.platform.screenWidth, o.platform.screenHeight) ||
                Fail(error, "--screen expects WIDTHxHEIGHT, each from 16 to 16384, for example 1280x800");
       }},
      {"--dpi", true,
       [](const std::string& v, O& o, std::string& error) {
         double number = 0;
         if (!ParseNumber(v, kMinDpi, kMaxDpi, number)) return Fail(error, "--dpi expects a number from 20 to 2000");
         o.platform.dpi = static_cast<float>(number);
         return o.dpiGiven = true;
       }},
      {"--frames", true,
       [](const std::string& v, O& o, std::string& error) {
         double number = 0;
         // Comparing with the floor rejects fractions: 2.5 differs from 2, while "1e3" passes as
         // 1000. The upper limit is 86400 seconds at 60 frames each, 5184000.
         if (!ParseNumber(v, 0, kDaySeconds * 60, number) || number != std::floor(number))
           return Fail(error, "--frames expects a whole number from 0 to 5184000 (a day)");
         o.frames = static_cast<long long>(number);
         return true;
       }},
      {"--seconds", true,
       [](const std::string& v, O& o, std::string& error) {
         return ParseNumber(v, 0, kDaySeconds, o.seconds) ||
                Fail(error, "--seconds expects a number of seconds from 0 to 86400 (a day)");
       }},
      {"--content", true,
       [](const std::string& v, O& o, std::string&) {
         o.platform.contentDir = v;
         return true;
       }},
      {"--data-dir", true,
       [](const std::string& v, O& o, std::string&) {
         o.platform.dataDir = v;
         return true;
       }},
      {"--script", true,
       [](const std::string& v, O& o, std::string& error) {
         std::error_code ec;
         if (!fs::is_regular_file(v, ec))
           return Fail(error, "--script: " + v + (fs::is_directory(v, ec) ? " is a folder" : " not found"));
         o.scriptFile = v;
         return true;
       }},
      {"--screenshot", true,
       [](const std::string& v, O& o, std::string& error) {
         // Tested while parsing, so a bad path is reported before the run and not at its end.
         if (!ScreenshotWritable(v)) return Fail(error, "--screenshot: cannot write " + v);
         o.screenshotFile = v;
         return true;
       }},
      {"--scene", true,
       [](const std::string& v, O& o, std::string&) {
         o.platform.startScene = v;
         return true;
       }},
      {"--no-shell", false, [](const std::string&, O& o, std::string&) { return o.noShell = true; }},
      {"--external-storage", true,
       [](const std::string& v, O& o, std::string&) {
         o.platform.externalStorage = v;
         return true;
       }},
      {"--mic-file", true,
       [](const std::string& v, O& o, std::string&) {
         o.micFile = v;
         return true;
       }},
      {"--log-level", true,
       [](const std::string& v, O& o, std::string& error) {
         // Only stores the level in the options; the console filter isn't changed here.
         return Log::ParseLevel(v, o.logLevel) || Fail(error, "--log-level expects info, warning, error or none");
       }},
  };
  return options;
}

}  // namespace

bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
  // The defaults are set before the arguments are read, so --content and --data-dir replace them.
  // A repeated option overwrites its earlier value.
  options.platform.contentDir = DefaultContentDir();
  options.platform.dataDir = DefaultDataDir();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto& table = Options();
    const auto spec = std::find_if(table.begin(), table.end(), [&](const OptionSpec& o) { return a == o.name; });
    if (spec == table.end()) return Fail(error, "unknown option '" + a + "'");
    std::string value;
    if (spec->takesValue) {
      // An option in place of the value means the value is missing.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return Fail(error, "option " + a + " needs a value");
      // Moves past the value so that the loop doesn't take it for an option. A single dash is let
      // through: "--dpi -5" reaches the option's own check, which refuses it by range.
      value = args[++i];
    }
    if (!spec->apply(value, options, error)) return false;
  }
  // Done after the loop because --platform, --dpi and --screen may come in any order.
  if (options.platform.kind == RuntimePlatform::Android) {
    // The density given is the device's density bucket.
    auto& m = options.platform.androidMetrics;
    m.densityDpi = static_cast<int>(options.platform.dpi);
    // Android counts density relative to 160 dpi, so --dpi 320 gives 2.0.
    m.density = options.platform.dpi / 160.0f;
    m.scaledDensity = m.density;
    m.xdpi = m.ydpi = options.platform.dpi;
    m.widthPixels = options.platform.screenWidth;
    m.heightPixels = options.platform.screenHeight;
  }
  std::error_code ec;
  // Checked here because --content accepts any text, and the default folder may be missing too.
  if (!fs::is_directory(options.platform.contentDir, ec)) {
    error = "content folder not found: " + options.platform.contentDir;
    return false;
  }
  if (options.noShell && options.platform.startScene.empty()) {
    error = "--no-shell needs --scene NAME";
    return false;
  }
  return true;
}

FrameLoop::FrameLoop(const RunnerOptions& o, FrameHost& h) : options(o), host(h) {}

FrameLoop::~FrameLoop() {
  // The world goes first, so the microphone backend is still in place while its objects are
  // destroyed. The backend is cleared only if this loop installed it.
  world.reset();
  if (ownsMicrophone) Microphone::SetBackend(nullptr);
}

bool FrameLoop::Start() {
  if (!options.scriptFile.empty()) {
    auto text = ReadTextFile(options.scriptFile);
    // This text stands only when the file couldn't be read; otherwise Parse is given `error` for
    // its own reason.
    std::string error = text ? "" : "file not found";
    if (!text || !script.Parse(*text, error)) {
      Log::Error("Script " + options.scriptFile + ": " + error);
      // Start sets 2 when the script, the microphone file or the scene list is unusable, and 1
      // when the first scene doesn't load.
      failure = 2;
      return false;
    }
  }
  // A raw file or the script's levels stand in for the microphone.
  std::vector<float> micSamples;
  if (!options.micFile.empty()) {
    std::string error;
    if (!HeadlessMicrophone::ReadRawFile(options.micFile, micSamples, error)) {
      Log::Error("Microphone file: " + error);
      failure = 2;
      return false;
    }
  }
  // With a script alone the sample list is empty. The backend is installed before the world is
  // created, so scene code finds it from the start.
  if (!options.micFile.empty() || script.UsesMicrophone()) {
    Microphone::SetBackend(std::make_unique<HeadlessMicrophone>(std::move(micSamples)));
    ownsMicrophone = true;
  }
  world = std::make_unique<World>(options.platform);
  Log::Info(std::string("Proud ") + (options.headless ? "headless" : "desktop") + ": platform " +
            Application::PlatformName(options.platform.kind) + ", screen " + std::to_string(options.platform.screenWidth) +
            "x" + std::to_string(options.platform.screenHeight) + ", content " + options.platform.contentDir);
  const auto scenes = world->resources().BuildScenes();
  if (scenes.empty()) {
    Log::Error("No scenes listed in " + options.platform.contentDir + "/scenes/build.json");
    failure = 2;
    return false;
  }
  // Without the shell the chosen scene runs alone; with it the shell opens that scene first.
  if (!world->LoadScene(options.noShell ? options.platform.startScene : scenes.front())) {
    failure = 1;
    return false;
  }
  // A frame count takes precedence over a duration, and -1 means no limit. Seconds count as 60
  // frames each, rounded to the nearest: 2.5 gives 150 and 0.01 gives 1.
  budget = options.frames >= 0    ? options.frames
           : options.seconds >= 0 ? static_cast<long long>(options.seconds * 60.0 + 0.5)
                                  : -1;
  return true;
}

bool FrameLoop::Step() {
  // Tested before the host begins a frame, so that a budget of 0 runs none at all.
  if (budget >= 0 && frame >= budget) return false;
  if (!host.BeginFrame(*world)) return false;
  const float step = host.FrameTime();
  // The script is fed before the world steps, up to the time at the end of this frame: at 2.00 s
  // with a step of 0.02 s, up to 2.02. Its input is thus in place for the frame it falls in. When
  // FeedUntil returns true the frame is still completed, and the quit request is seen below.
  if (script.FeedUntil(world->clock().unscaledTime + step, world->input())) Application::Quit();
  world->Step(step);
  host.EndFrame(*world);
  ++frame;
  // The budget is tested again here, so the last frame already returns false and the caller need
  // not start another step to find out.
  return !world->QuitRequested() && (budget < 0 || frame < budget);
}

int FrameLoop::Finish() {
  // After a failed Start the world may not exist, so this has to come before any use of it.
  if (failure != 0) return failure;
  // The host finishes while the world is still running; its result alone decides between exit
  // codes 0 and 1 from here on.
  const bool finished = host.Finish(*world);
  world->Quit();
  // Saved after Quit, so that settings changed during shutdown are included.
  world->settings().Save();
  Log::Info("Stopped after " + std::to_string(world->clock().frameCount) + " frames");
  return finished ? 0 : 1;
}

int RunFrames(const RunnerOptions& options, FrameHost& host) {
  FrameLoop loop(options, host);
  if (loop.Start()) {
    // The body is empty because Step does the whole frame and tells whether another one follows.
    while (loop.Step()) {
    }
  }
  return loop.Finish();
}

int RunHeadless(const RunnerOptions& options) {
  FrameHost fixedStep;
  return RunFrames(options, fixedStep);
}

}  // namespace Engine
