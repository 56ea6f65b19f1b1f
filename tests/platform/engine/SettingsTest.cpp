#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

using SettingsTest = TestSupport::EngineTest;

TEST_F(SettingsTest, ValuesPersistAcrossRunsOnlyAfterSave) {
  StoredSettings::SetString("Settings.Locale", "cs");
  StoredSettings::SetInt("Settings.InstalledObbVersion", -1);
  StoredSettings::SetFloat("volume", 0.25f);
  EXPECT_EQ(StoredSettings::GetInt("Settings.InstalledObbVersion"), -1);  // seen at once
  EXPECT_EQ(StoredSettings::GetString("missing", "x"), "x");
  EXPECT_FALSE(StoredSettings::HasKey("missing"));
  ASSERT_TRUE(StoredSettings::Save());
  StoredSettings::SetString("unsaved", "gone");

  MakeWorld();
  EXPECT_EQ(StoredSettings::GetString("Settings.Locale"), "cs");
  EXPECT_EQ(StoredSettings::GetInt("Settings.InstalledObbVersion"), -1);
  EXPECT_FLOAT_EQ(StoredSettings::GetFloat("volume"), 0.25f);
  EXPECT_FALSE(StoredSettings::HasKey("unsaved"));
  EXPECT_EQ(StoredSettings::GetInt("Settings.Locale", 5), 5);  // another type reads as the default
}

TEST_F(SettingsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::string file = dir.Write("data/settings.json", "{\"a\": 1, \"b\": ");
  LogCapture log;
  MakeWorld();
  EXPECT_FALSE(StoredSettings::HasKey("a"));
  EXPECT_TRUE(log.Contains("corrupt"));
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data"))
    aside += entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0;
  EXPECT_EQ(aside, 1);
  StoredSettings::SetInt("a", 2);
  ASSERT_TRUE(StoredSettings::Save());
  MakeWorld();
  EXPECT_EQ(StoredSettings::GetInt("a"), 2);
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

}  // namespace
