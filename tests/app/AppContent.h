#pragma once
// The application started from a copy of the real content whose content server is a
// loopback server (its ping answers with `pingStatus`), on a chosen device.
#include <atomic>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/InternetChecker.h"
#include "app/menu/Menu.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

namespace AppTests {

struct Device {
  Engine::RuntimePlatform kind = Engine::RuntimePlatform::Android;
  int width = 2560, height = 1600;
  float dpi = 320;
  Engine::NetworkReachability reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
};

inline const Device Tablet{};
inline const Device Phone{Engine::RuntimePlatform::Android, 1080, 1920, 480};
inline const Device DesktopPc{Engine::RuntimePlatform::WindowsPlayer, 1280, 800, 96};

class AppContentTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    server.Server().Get("/ping.txt", [this](const httplib::Request&, httplib::Response& res) {
      ++pings;
      res.status = pingStatus;
      res.set_content("ok", "text/plain");
    });
    server.Start();
    const std::filesystem::path source = PROUD_SOURCE_DIR "/content";
    const std::filesystem::path target = dir.Path() / "content";
    std::filesystem::create_directories(target);
    for (const char* part : {"resources", "scenes"})
      std::filesystem::copy(source / part, target / part, std::filesystem::copy_options::recursive);
    WriteServerUrl(server.Url("/"));
  }
  // Points the copied configuration at another server; its other entries stay.
  void WriteServerUrl(const std::string& url) { WriteConfigEntry("ContentServerUrl", url); }
  // Sets one entry of the copied "Config/Config".
  void WriteConfigEntry(const std::string& key, const std::string& value) {
    const std::string path = dir.File("content/resources/Config/Config.xml");
    std::string text = TestSupport::ReadFile(path);
    const std::string open = "<" + key + ">";
    const auto begin = text.find(open);
    const auto end = text.find("</" + key + ">");
    ASSERT_NE(begin, std::string::npos) << key;
    ASSERT_NE(end, std::string::npos) << key;
    text.replace(begin + open.size(), end - begin - open.size(), value);
    TestSupport::WriteFile(path, text);
  }
  // Starts the application and lets it run for `settle` seconds (enough to load its first
  // content scene by default).
  void Start(const Device& device, float settle = 2) {
    Engine::PlatformConfig config;
    config.kind = device.kind;
    config.screenWidth = device.width;
    config.screenHeight = device.height;
    config.dpi = device.dpi;
    config.androidMetrics.densityDpi = static_cast<int>(device.dpi);
    config.reachability = device.reachability;
    config.externalStorage = (dir.Path() / "external").string();
    MakeWorld(config);
    ASSERT_TRUE(world->LoadScene(world->resources().BuildScenes().front()));
    Seconds(settle);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  static Game::App* App() { return Game::App::Instance(); }

  TestSupport::TestHttpServer server;
  std::atomic<int> pings{0};
  std::atomic<int> pingStatus{200};
};

}  // namespace AppTests
