/*
 * Answers questions about the platform and the screen from the PlatformConfig of the current
 * World, and writes changes back to it. The getters and setters keep no state of their own, so a
 * value set here is seen by whatever reads the same config, and they need a current World. The two
 * conversions between platform kinds and names work from a constant table instead and can run
 * before a World exists. The data and content folders come from the World's resource store, the
 * persistent one from the config.
 */
#include "platform/engine/Platform.h"

#include <utility>

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {
// Returns a reference, so the setters below change the World's own config and not a copy.
PlatformConfig& Config() { return World::Current().platform(); }

// Used in both directions, by PlatformName and ParsePlatform, so each name and each kind should
// appear once. With a duplicate the earlier entry would win.
const std::pair<const char*, RuntimePlatform> kPlatformNames[] = {
    {"windows", RuntimePlatform::WindowsPlayer}, {"mac", RuntimePlatform::OSXPlayer},
    {"editor-windows", RuntimePlatform::WindowsEditor}, {"editor-mac", RuntimePlatform::OSXEditor},
    {"android", RuntimePlatform::Android}, {"ios", RuntimePlatform::IPhonePlayer},
    {"webgl", RuntimePlatform::WebGLPlayer}, {"wp8", RuntimePlatform::WP8Player},
};
}  // namespace

RuntimePlatform Application::Platform() { return Config().kind; }

bool Application::IsEditor() {
  return Config().kind == RuntimePlatform::WindowsEditor || Config().kind == RuntimePlatform::OSXEditor;
}

// Goes by the platform kind alone; the config's simulateMobile and simulatePhone switches have no
// influence here.
bool Application::IsMobilePlatform() {
  return Config().kind == RuntimePlatform::Android || Config().kind == RuntimePlatform::IPhonePlayer ||
         Config().kind == RuntimePlatform::WP8Player;
}

std::string Application::PlatformName(RuntimePlatform kind) {
  for (const auto& [name, value] : kPlatformNames)
    if (value == kind) return name;
  return "unknown";
}

// Accepts only the exact lower-case names of the table, such as "editor-mac". On failure `out` is
// left as it was, so a caller's default survives.
bool Application::ParsePlatform(const std::string& text, RuntimePlatform& out) {
  for (const auto& [name, value] : kPlatformNames)
    if (text == name) {
      out = value;
      return true;
    }
  return false;
}

// Only places a request with the World; the frame loop sees it after the current step and then
// ends.
void Application::Quit() {
  if (Config().kind == RuntimePlatform::WebGLPlayer) return;
  World::Current().RequestQuit();
}

int Application::TargetFrameRate() { return Config().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Config().targetFrameRate = fps; }
std::string Application::PersistentDataPath() { return Config().dataDir; }
std::string Application::StreamingAssetsPath() { return World::Current().resources().DataDir(); }
std::string Application::ContentPath() { return World::Current().resources().ContentDir(); }
NetworkReachability Application::InternetReachability() { return Config().reachability; }
void Application::SetInternetReachability(NetworkReachability value) { Config().reachability = value; }
void Application::UnloadUnusedAssets() {}

AndroidDisplayMetrics Application::AndroidMetrics() {
  // Metrics left in the config are hidden on other platforms, so callers there get zeros whatever
  // the config holds.
  return Config().kind == RuntimePlatform::Android ? Config().androidMetrics : AndroidDisplayMetrics{};
}

int Display::Width() { return Config().screenWidth; }
int Display::Height() { return Config().screenHeight; }
float Display::Dpi() { return Config().dpi; }
void Display::SetSize(int width, int height) {
  Config().screenWidth = width;
  Config().screenHeight = height;
}
bool Display::FullScreen() { return Config().fullScreen; }
void Display::SetFullScreen(bool value) { Config().fullScreen = value; }
int Display::SleepTimeout() { return Config().sleepTimeout; }
void Display::SetSleepTimeout(int value) { Config().sleepTimeout = value; }
ScreenOrientation Display::Orientation() { return Config().orientation; }
void Display::SetOrientation(ScreenOrientation value) { Config().orientation = value; }
DeviceOrientation Display::CurrentDeviceOrientation() { return Config().deviceOrientation; }

// Only the four fixed orientations have a flag. Unknown and AutoRotation read as not allowed, and
// SetAutorotate ignores them.
bool Display::Autorotate(ScreenOrientation which) {
  switch (which) {
    case ScreenOrientation::Portrait: return Config().autorotateToPortrait;
    case ScreenOrientation::PortraitUpsideDown: return Config().autorotateToPortraitUpsideDown;
    case ScreenOrientation::LandscapeLeft: return Config().autorotateToLandscapeLeft;
    case ScreenOrientation::LandscapeRight: return Config().autorotateToLandscapeRight;
    default: return false;
  }
}

void Display::SetAutorotate(ScreenOrientation which, bool allowed) {
  switch (which) {
    case ScreenOrientation::Portrait: Config().autorotateToPortrait = allowed; break;
    case ScreenOrientation::PortraitUpsideDown: Config().autorotateToPortraitUpsideDown = allowed; break;
    case ScreenOrientation::LandscapeLeft: Config().autorotateToLandscapeLeft = allowed; break;
    case ScreenOrientation::LandscapeRight: Config().autorotateToLandscapeRight = allowed; break;
    default: break;
  }
}

}  // namespace Engine
