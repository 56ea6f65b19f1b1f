#pragma once
// What the application runs on: the platform kind, the screen, the folders and the device
// services, as set by the runner (or a test) and read through Application and Display.
#include <functional>
#include <string>

namespace Engine {

enum class RuntimePlatform {
  WindowsPlayer,
  OSXPlayer,
  WindowsEditor,  // development host on Windows
  OSXEditor,      // development host on macOS
  Android,
  IPhonePlayer,
  WebGLPlayer,
  WP8Player,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The display metrics Android reports through its Java bridge (zeros elsewhere).
struct AndroidDisplayMetrics {
  float density = 0;
  int densityDpi = 0;
  int heightPixels = 0;
  int widthPixels = 0;
  float scaledDensity = 0;
  float xdpi = 0;
  float ydpi = 0;
};

struct PlatformConfig {
  RuntimePlatform kind = RuntimePlatform::WindowsPlayer;
  int screenWidth = 1280;
  int screenHeight = 800;
  float dpi = 96;
  std::string contentDir;       // root of the content (resources/, scenes/, data/)
  std::string dataDir;          // persistent data folder
  std::string externalStorage;  // Android external storage root
  std::string startScene;       // the shell's first content scene instead of its own (runner option)
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool fullScreen = false;
  bool kiosk = false;            // an unattended exhibit (runner option; also a configuration setting)
  int targetFrameRate = -1;
  int sleepTimeout = -2;        // system setting
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  DeviceOrientation deviceOrientation = DeviceOrientation::LandscapeLeft;
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  std::string systemLanguage = "Czech";
  AndroidDisplayMetrics androidMetrics;  // filled on Android
  bool simulateMobile = false;            // development host switches
  bool simulatePhone = false;
};

class Application {
 public:
  static RuntimePlatform Platform();
  static bool IsEditor();   // a development host
  static bool IsMobilePlatform();
  static std::string PlatformName(RuntimePlatform kind);
  static bool ParsePlatform(const std::string& text, RuntimePlatform& out);
  static void Quit();       // ends the frame loop (does nothing in the browser)
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static std::string PersistentDataPath();
  static std::string StreamingAssetsPath();  // the read-only data folder
  static std::string ContentPath();
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability value);
  // Asks the platform to release resources no longer referenced.
  static void UnloadUnusedAssets();
  // Android's display metrics, read through the Java bridge (zeros on other platforms).
  static AndroidDisplayMetrics AndroidMetrics();
};

class Display {
 public:
  static int Width();
  static int Height();
  static float Dpi();  // 0 when unknown
  static void SetSize(int width, int height);
  static bool FullScreen();
  static void SetFullScreen(bool value);
  static int SleepTimeout();
  static void SetSleepTimeout(int value);
  static constexpr int NeverSleep = -1;
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation value);
  static DeviceOrientation CurrentDeviceOrientation();
  static bool Autorotate(ScreenOrientation which);
  static void SetAutorotate(ScreenOrientation which, bool allowed);
};

}  // namespace Engine
