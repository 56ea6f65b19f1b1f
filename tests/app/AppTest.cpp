/*
 * Runs the application on the real content and checks start-up, scaling, the scene history, the
 * preloader, the browser build and saving on exit. Each test calls Start with a device, which
 * builds a new world and loads the first build scene. Frames must then run before App::Instance()
 * can be used, and more of them before a scene load or a fade is over. Tests therefore step time
 * with Frames or Seconds, at 60 frames per second, before looking at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "app/Preloader.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/services/HostingPage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"

using Engine::LogCapture;
using Game::App;

namespace {

// Has no defaults, so each test states the platform, the screen size in pixels and the density it
// depends on.
struct Device {
  Engine::RuntimePlatform kind;
  int width, height;
  float dpi;
};

// The application started from the real content, as the runner starts it.
class AppTest : public TestSupport::EngineTest {
 protected:
  void Start(Device device) {
    Engine::PlatformConfig config;
    config.kind = device.kind;
    config.screenWidth = device.width;
    config.screenHeight = device.height;
    config.dpi = device.dpi;
    config.androidMetrics.densityDpi = static_cast<int>(device.dpi);
    config.contentDir = PROUD_SOURCE_DIR "/content";
    // Saved data goes to the test's temporary folder, apart from the real content that is read.
    config.dataDir = (dir.Path() / "data").string();
    // Destroys the previous world first; the assignment alone would construct the new one while
    // the old still exists. This matters to the test that calls Start in a loop.
    world.reset();
    world = std::make_unique<Engine::World>(config);
    ASSERT_TRUE(world->LoadScene(world->resources().BuildScenes().front()));
  }
  // Adding 0.5 rounds to the nearest frame, so an inexact product such as 0.3 * 60 still gives 18.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  App* app() const { return App::Instance(); }
};

TEST_F(AppTest, StartsFromBootThroughMainToTheFirstSceneBehindThePreloader) {
  LogCapture log;
  Start({Engine::RuntimePlatform::Android, 1080, 1920, 480});
  EXPECT_EQ(app(), nullptr);  // Boot loads Main at once, in its first frame
  Frames(1);
  ASSERT_NE(app(), nullptr);
  EXPECT_TRUE(log.Contains("package name: cz.proud.energie"));
  EXPECT_TRUE(log.Contains("bundle version code: 100"));
  // 1080x1920 at 480 dpi is about 4.6 inches across, a phone: 480 / 132 * 0.8 = 2.909091.
  EXPECT_TRUE(log.Contains("DPI: 480; Platform: mobile; Default Platform DPI: 132; Scale: 2.909091"));
  EXPECT_FLOAT_EQ(app()->UiScaler()->ScaleFactor(), app()->CanvasScale());
  // The thresholds in these tests fit a tenth of the density, rounded down: 48 at 480 dpi and 9 at
  // 96 dpi.
  EXPECT_EQ(app()->InputDispatcher()->PixelDragThreshold(), 48);
  EXPECT_TRUE(Engine::Display::FullScreen());
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
  Seconds(2);
  EXPECT_EQ(app()->CurrentSceneName(), "Krajina");
  EXPECT_NE(world->Find("Krajina"), nullptr);
  EXPECT_NE(world->Find("CanvasUI"), nullptr);  // the persistent UI survived the load
  EXPECT_TRUE(app()->ScenesHistory().empty());
  const auto texts = log.Texts();
  const auto show = std::find(texts.begin(), texts.end(), "Show preloader");
  ASSERT_NE(show, texts.end());
  // Searching from show onwards makes the order count: a hide logged before it would not do.
  EXPECT_NE(std::find(show, texts.end(), "Hide preloader"), texts.end());
  EXPECT_FALSE(app()->Preloader()->Showing());
}

TEST_F(AppTest, DesktopScalingAndDragThreshold) {
  LogCapture log;
  Start({Engine::RuntimePlatform::WindowsPlayer, 1920, 1080, 96});
  // Half a second, enough to cover the wait.
  Frames(30);  // Boot waits 0.3 s on Windows
  ASSERT_NE(app(), nullptr);
  EXPECT_TRUE(log.Contains("DPI: 96; Platform: desktop; Default Platform DPI: 96; Scale: 1"));
  EXPECT_EQ(app()->InputDispatcher()->PixelDragThreshold(), 9);
  EXPECT_TRUE(App::Desktop());
  EXPECT_FALSE(Engine::Display::FullScreen());
}

TEST_F(AppTest, DeviceClassesAndTheSmallTabletReduction) {
  struct Case {
    Device device;
    bool phone;
    // Phones get 0.8 of dpi / 132 and the 8 inch tablet 0.9, so 250 dpi gives about 1.70; from the
    // 9 inch case on there is no reduction. Exactly 6.5 inches is still a phone. Zero dpi ends as
    // a tablet with scale 0, and the browser has scale 1 although 144 dpi is configured.
    float scale;  // after the reduction
  };
  // Diagonals: 1560x2080 at 400 dpi is exactly 6.5 in; 1200x1600 at 250 is 8 in;
  // 1080x1440 at 200 is 9 in; 2560x1600 at 320 is 9.43 in; 1280x800 at 0 dpi is infinite.
  const Case cases[] = {
      {{Engine::RuntimePlatform::Android, 1560, 2080, 400}, true, 400 / 132.0f * 0.8f},
      {{Engine::RuntimePlatform::Android, 1200, 1600, 250}, false, 250 / 132.0f * 0.9f},
      {{Engine::RuntimePlatform::Android, 1080, 1440, 200}, false, 200 / 132.0f},
      {{Engine::RuntimePlatform::Android, 2560, 1600, 320}, false, 320 / 132.0f},
      {{Engine::RuntimePlatform::Android, 1280, 800, 0}, false, 0},
      {{Engine::RuntimePlatform::WebGLPlayer, 1280, 800, 144}, false, 1},
  };
  for (const auto& c : cases) {
    Start(c.device);
    Frames(1);
    ASSERT_NE(app(), nullptr);
    EXPECT_EQ(App::Phone(), c.phone) << c.device.width << "x" << c.device.height << " @" << c.device.dpi;
    EXPECT_NEAR(app()->CanvasScale(), c.scale, 1e-5) << c.device.width << "x" << c.device.height;
  }
  // The last case's world is still running here, so these two checks are about the browser.
  EXPECT_TRUE(App::Desktop());  // the browser counts as desktop
  EXPECT_EQ(app()->InputDispatcher()->PixelDragThreshold(), 9);  // the browser's density is 96
}

// Loading a scene puts the name of the one being left on the history at once, before a frame has
// run. The first Escape takes it off again and goes back; the second finds the history empty and
// quits.
TEST_F(AppTest, BackWalksTheHistoryAndQuitsWhenItIsEmpty) {
  Start({Engine::RuntimePlatform::Android, 2560, 1600, 320});
  Seconds(2);
  app()->LoadScene("Krajina", true, "a");
  EXPECT_EQ(app()->ScenesHistory(), (std::vector<std::string>{"Krajina"}));
  EXPECT_EQ(app()->CurrentSceneParam(), "a");
  Seconds(2);
  LogCapture log;
  world->input().KeyPress(Engine::KeyCode::Escape);  // Android's back key
  Frames(1);
  EXPECT_TRUE(app()->ScenesHistory().empty());
  EXPECT_EQ(app()->CurrentSceneParam(), "");  // the history keeps names only
  EXPECT_FALSE(world->QuitRequested());
  // Lets the return load finish before the key is pressed again.
  Seconds(2);
  world->input().KeyPress(Engine::KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(log.Contains("Quit"));
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(AppTest, PreloaderShowsTheFirstLoadAtOnceAndFadesLaterOnes) {
  Start({Engine::RuntimePlatform::Android, 2560, 1600, 320});
  Frames(1);
  auto* cover = app()->Preloader()->gameObject().GetComponentInChildren<Engine::CanvasGroup>(true);
  ASSERT_NE(cover, nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(cover->Alpha(), 1);  // the first load: no fade in
  Seconds(2);
  EXPECT_FALSE(cover->gameObject().ActiveSelf());
  app()->LoadScene("Krajina", true, "");
  Frames(6);  // 0.1 s of a 0.2 s fade
  // The later load fades in, so halfway through the cover is half opaque.
  EXPECT_NEAR(cover->Alpha(), 0.5f, 0.01f);
  app()->Preloader()->Hide(0.3f);  // a hide always starts fully opaque
  EXPECT_FLOAT_EQ(cover->Alpha(), 1);
  // 18 frames are the full 0.3 s of the fade out, after which the cover is inactive.
  Frames(18);
  EXPECT_FALSE(cover->gameObject().ActiveSelf());
}

TEST_F(AppTest, BrowserBuildTellsTheHostingPageAndNeverQuits) {
  Start({Engine::RuntimePlatform::WebGLPlayer, 1280, 800, 96});
  Frames(2);
  const auto calls = Engine::HostingPage::Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].function, "appStartedCallback");
  App::StatsPage("Scenes/Vodní-Elektrárna");
  // The path arrives in lower case with its accented letters intact.
  EXPECT_EQ(std::get<std::string>(Engine::HostingPage::Calls().back().arguments[0]), "scenes/vodní-elektrárna");
  // The same call with an empty history quits on Android.
  app()->Back();
  EXPECT_FALSE(world->QuitRequested());  // quitting is a no-op in the browser
}

// Quit itself writes the file, so no frame is run between it and the check.
TEST_F(AppTest, SettingsAreSavedWhenTheApplicationQuits) {
  Start({Engine::RuntimePlatform::WindowsPlayer, 1280, 800, 96});
  Frames(30);
  world->Quit();
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "settings.json"));
}

}  // namespace
