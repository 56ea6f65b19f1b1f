#pragma once
// A world for the fuzz targets, on a content folder of its own in a temporary directory
// (created on first use, removed at exit), with the real resources copied in when asked for.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Fuzz {

class FuzzWorld {
 public:
  explicit FuzzWorld(bool realResources) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::None);
    root = std::filesystem::temp_directory_path() / ("proud-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "content" / "resources");
    std::filesystem::create_directories(root / "content" / "scenes");
    if (realResources)
      std::filesystem::copy(PROUD_SOURCE_DIR "/content/resources", root / "content" / "resources",
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Engine::PlatformConfig config;
    config.contentDir = (root / "content").string();
    config.dataDir = (root / "data").string();
    world = std::make_unique<Engine::World>(config);
  }
  ~FuzzWorld() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  Engine::World& World() { return *world; }
  // Writes a resource file (path below resources/).
  void Write(const std::string& path, const std::string& text) const {
    const auto file = root / "content" / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

 private:
  std::filesystem::path root;
  std::unique_ptr<Engine::World> world;
};

}  // namespace Fuzz
