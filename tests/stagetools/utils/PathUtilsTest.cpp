/*
 * Checks how a file name is joined to the data folder of the current world.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "stagetools/utils/PathUtils.h"
#include "support/TempFolder.h"

using StageTools::Utils::PathUtils;

namespace {

TEST(PathUtils, JoinsThePersistentFolderAndTheFileName) {
  TempFolder dir;
  const std::string data = dir.File("data");
  // One slash must separate the parts whether or not the folder ends in one, and an empty folder
  // adds none.
  const struct {
    std::string dataDir;
    std::string expected;
  } cases[] = {
      {data, data + "/TopScoreData.json"},
      {data + "/", data + "/TopScoreData.json"},
      {"", "TopScoreData.json"},
  };
  for (const auto& c : cases) {
    Engine::PlatformConfig config;
    config.contentDir = dir.File("content");
    config.dataDir = c.dataDir;
    // Lives for one row, so each lookup sees that row's folder.
    Engine::World world(config);
    EXPECT_EQ(PathUtils::GetPersistentFilePath("TopScoreData.json"), c.expected) << c.dataDir;
  }
}

}  // namespace
