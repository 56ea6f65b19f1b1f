#pragma once
// A fresh engine world per test, with its own content and data folders in a temporary
// folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/services/HttpClient.h"
#include "support/TempFolder.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeWorld(); }
  void TearDown() override { world.reset(); }

  void MakeWorld(Engine::PlatformConfig config = {}) {
    world.reset();
    config.contentDir = (dir.Path() / "content").string();
    config.dataDir = (dir.Path() / "data").string();
    world = std::make_unique<Engine::World>(config);
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world->Step(dt);
  }
  // Steps frames until done() holds, waiting a few milliseconds for HTTP news (or for
  // worker threads) between two frames; false when maxSeconds passed first.
  bool FramesUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Engine::HTTPClient::Wait(2);
      world->Step(1.0f / 60.0f);
    }
    return true;
  }

  TempFolder dir;
  std::unique_ptr<Engine::World> world;
};

}  // namespace TestSupport
