#pragma once
// A fresh engine world per test, with its own content and data folders in a temporary
// directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/World.h"

namespace TestSupport {

class TempDir {
 public:
  TempDir() {
    auto base = std::filesystem::temp_directory_path() / "proud-test-XXXXXX";
    std::string pattern = base.string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;

  // Writes a file below the folder, creating its parents.
  std::string Write(const std::string& relative, const std::string& text) const {
    auto file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeWorld(); }
  void TearDown() override { world.reset(); }

  void MakeWorld(Engine::PlatformConfig config = {}) {
    world.reset();
    config.contentDir = (dir.path / "content").string();
    config.dataDir = (dir.path / "data").string();
    world = std::make_unique<Engine::World>(config);
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world->Step(dt);
  }

  TempDir dir;
  std::unique_ptr<Engine::World> world;
};

}  // namespace TestSupport
