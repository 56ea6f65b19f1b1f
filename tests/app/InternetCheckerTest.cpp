/*
 * Runs the connectivity checker frame by frame against a local HTTP server and compares the shared
 * flag internetAvailable() with the answers. Make builds a world, writes a configuration naming
 * the server and adds the checker; Settle then steps frames until the check has ended. The ping
 * handler does not run on the test's own flow, so the two meet through atomics and through hold,
 * which is guarded by the mutex. A test that wants a check kept in flight sets hold before Make
 * and calls Release later.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "app/InternetChecker.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

using Game::InternetChecker;

namespace {

// A content server whose ping answers with a chosen status, or is held until released.
class InternetCheckerTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    server.Server().Get("/content/ping.txt", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the wait, so a test can see that a request has arrived while its answer is
      // still held.
      ++pings;
      std::unique_lock lock(mutex);
      // The limit lets a handler finish after five seconds even if nobody calls Release.
      released.wait_for(lock, std::chrono::seconds(5), [this] { return !hold; });
      res.status = status;
      res.set_content("ok", "text/plain");
    });
    server.Start();
  }
  void TearDown() override {
    // Wakes a held handler first, so teardown need not sit out its five seconds.
    Release();
    EngineTest::TearDown();
  }
  void Make(Engine::RuntimePlatform kind, const std::string& serverUrl) {
    Engine::PlatformConfig config;
    config.kind = kind;
    MakeWorld(config);
    dir.Write("content/resources/Config/Config.xml",
              "<Config><ContentServerUrl>" + serverUrl + "</ContentServerUrl></Config>");
    checker = Engine::GameObject::Create("App")->AddComponent<InternetChecker>();
  }
  // Returns at once if no check has begun, so the tests run a frame after Make before calling it.
  bool Settle() {
    return FramesUntil([this] { return !checker->Running(); });
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      hold = false;
    }
    // Notified after the lock is gone, so the woken handler can take the mutex straight away.
    released.notify_all();
  }

  TestSupport::TestHttpServer server;
  std::atomic<int> pings{0};
  std::atomic<int> status{200};
  std::mutex mutex;
  std::condition_variable released;
  bool hold = false;
  InternetChecker* checker = nullptr;
};

TEST_F(InternetCheckerTest, PingsAtStartAndFollowsTheAnswerOfEachCheck) {
  Engine::LogCapture log;
  Make(Engine::RuntimePlatform::WindowsPlayer, server.Url("/content"));  // no trailing slash
  Frames(1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(pings, 1);
  EXPECT_TRUE(InternetChecker::internetAvailable());
  EXPECT_TRUE(log.Contains("Internet is available!"));

  status = 404;
  InternetChecker::StaticCheck();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(InternetChecker::internetAvailable());
  EXPECT_TRUE(log.Contains("No Internet."));

  status = 200;
  checker->Check();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(InternetChecker::internetAvailable());
  EXPECT_EQ(pings, 3);
}

TEST_F(InternetCheckerTest, ACheckInFlightIsNotRestarted) {
  hold = true;
  Make(Engine::RuntimePlatform::OSXPlayer, server.Url("/content/"));
  Frames(1);
  // Once the ping is counted the request is known to be held in the handler, so both calls below
  // meet a running check. The final count of 1 shows they are dropped, not queued.
  ASSERT_TRUE(FramesUntil([this] { return pings == 1; }));
  EXPECT_TRUE(checker->Running());
  checker->Check();
  InternetChecker::StaticCheck();
  Release();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(pings, 1);
}

TEST_F(InternetCheckerTest, AServerThatDoesNotAnswerMeansNoInternet) {
  std::string url;
  {
    TestSupport::TestHttpServer gone;
    gone.Start();
    url = gone.Url("/");
  }  // nothing listens on its port any more
  Make(Engine::RuntimePlatform::WindowsPlayer, url);
  Frames(1);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(InternetChecker::internetAvailable());
}

TEST_F(InternetCheckerTest, NoContentServerWarnsOnceAndMeansNoInternet) {
  Engine::LogCapture log;
  Make(Engine::RuntimePlatform::WindowsPlayer, "");
  Frames(1);
  for (int i = 0; i < 3; ++i) {
    // Set to true in each round, so the false read below must come from this round's calls and not
    // from an earlier one.
    InternetChecker::internetAvailable() = true;
    checker->Check();
    InternetChecker::StaticCheck();
    Frames(2);
    EXPECT_FALSE(checker->Running());
    EXPECT_FALSE(InternetChecker::internetAvailable());
  }
  EXPECT_EQ(log.Count("no content server configured"), 1);
  EXPECT_EQ(log.Lines().size(), 1u) << "nothing else: no invalid address, no request";
  // Gives a stray request time to reach the server before the count is read.
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(pings, 0);
}

TEST_F(InternetCheckerTest, TheBrowserBuildNeverPingsAndStaysOnline) {
  // A ping would be answered with 404 and turn the flag off, so the flag staying true also speaks
  // against a check.
  status = 404;
  Make(Engine::RuntimePlatform::WebGLPlayer, server.Url("/content/"));
  Frames(5);
  checker->Check();
  Frames(5);
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(pings, 0);
  EXPECT_FALSE(checker->Running());
  EXPECT_TRUE(InternetChecker::internetAvailable());
}

}  // namespace
