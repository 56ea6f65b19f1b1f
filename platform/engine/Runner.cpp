#include "platform/engine/Runner.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Input.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/World.h"

namespace Engine {
namespace fs = std::filesystem;

std::string DefaultContentDir() { return (fs::path(PROUD_SOURCE_DIR) / "content").string(); }

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "proud").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "proud").string();
  return (fs::temp_directory_path() / "proud").string();
}

namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  const long width = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  const long height = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0' || width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

}  // namespace

bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
  options.platform.contentDir = DefaultContentDir();
  options.platform.dataDir = DefaultDataDir();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    double number = 0;
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--platform") {
      if (!value(v)) return false;
      if (!Application::ParsePlatform(v, options.platform.kind)) {
        error = "unknown platform '" + v + "' (windows, mac, editor-windows, editor-mac, android, ios, webgl, wp8)";
        return false;
      }
    } else if (a == "--screen") {
      if (!value(v)) return false;
      if (!ParseSize(v, options.platform.screenWidth, options.platform.screenHeight)) {
        error = "--screen expects WIDTHxHEIGHT, for example 1280x800";
        return false;
      }
    } else if (a == "--dpi") {
      if (!value(v)) return false;
      if (!ParseNumber(v, number) || number < 0) {
        error = "--dpi expects a number of 0 or more";
        return false;
      }
      options.platform.dpi = static_cast<float>(number);
      options.dpiGiven = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ParseNumber(v, number) || number < 0 || number != static_cast<long long>(number)) {
        error = "--frames expects a whole number";
        return false;
      }
      options.frames = static_cast<long long>(number);
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      if (!ParseNumber(v, number) || number < 0) {
        error = "--seconds expects a number of seconds";
        return false;
      }
      options.seconds = number;
    } else if (a == "--simulate-mobile") {
      options.platform.simulateMobile = true;
    } else if (a == "--simulate-phone") {
      options.platform.simulatePhone = true;
    } else if (a == "--content") {
      if (!value(options.platform.contentDir)) return false;
    } else if (a == "--data-dir") {
      if (!value(options.platform.dataDir)) return false;
    } else if (a == "--script") {
      if (!value(options.scriptFile)) return false;
    } else if (a == "--screenshot") {
      if (!value(options.screenshotFile)) return false;
    } else if (a == "--log-level") {
      if (!value(v)) return false;
      if (!Log::ParseLevel(v, options.logLevel)) {
        error = "--log-level expects info, warning, error or none";
        return false;
      }
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  if (options.platform.kind == RuntimePlatform::Android) {
    // The density given is the device's density bucket.
    auto& m = options.platform.androidMetrics;
    m.densityDpi = static_cast<int>(options.platform.dpi);
    m.density = options.platform.dpi / 160.0f;
    m.scaledDensity = m.density;
    m.xdpi = m.ydpi = options.platform.dpi;
    m.widthPixels = options.platform.screenWidth;
    m.heightPixels = options.platform.screenHeight;
  }
  std::error_code ec;
  if (!fs::is_directory(options.platform.contentDir, ec)) {
    error = "content folder not found: " + options.platform.contentDir;
    return false;
  }
  return true;
}

FrameLoop::FrameLoop(const RunnerOptions& o, FrameHost& h) : options(o), host(h) {}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::Start() {
  if (!options.scriptFile.empty()) {
    auto text = ReadTextFile(options.scriptFile);
    std::string error = text ? "" : "file not found";
    if (!text || !script.Parse(*text, error)) {
      Log::Error("Script " + options.scriptFile + ": " + error);
      failure = 2;
      return false;
    }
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
  if (!world->LoadScene(scenes.front())) {
    failure = 1;
    return false;
  }
  budget = options.frames >= 0    ? options.frames
           : options.seconds >= 0 ? static_cast<long long>(options.seconds * 60.0 + 0.5)
                                  : -1;
  return true;
}

bool FrameLoop::Step() {
  if (budget >= 0 && frame >= budget) return false;
  if (!host.BeginFrame(*world)) return false;
  const float step = host.FrameTime();
  if (script.FeedUntil(world->clock().unscaledTime + step, world->input())) Application::Quit();
  world->Step(step);
  host.EndFrame(*world);
  ++frame;
  return !world->QuitRequested() && (budget < 0 || frame < budget);
}

int FrameLoop::Finish() {
  if (failure != 0) return failure;
  const bool finished = host.Finish(*world);
  world->Quit();
  world->settings().Save();
  Log::Info("Stopped after " + std::to_string(world->clock().frameCount) + " frames");
  return finished ? 0 : 1;
}

int RunFrames(const RunnerOptions& options, FrameHost& host) {
  FrameLoop loop(options, host);
  if (loop.Start()) {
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
