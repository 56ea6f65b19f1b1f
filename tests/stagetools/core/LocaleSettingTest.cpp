/*
 * Checks which stored values are accepted as the interface language. A value is put into the
 * settings store, a new world is started, and then both Settings and Locale must agree on the
 * result: the value itself if it has the form of a language code, otherwise Czech. The language
 * names the resource to load, so the form is checked before any lookup.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "stagetools/core/Locale.h"
#include "stagetools/core/Settings.h"
#include "support/EngineFixture.h"

using namespace StageTools::Core;
using Engine::LogCapture;

namespace {

class LocaleSettingTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    dir.Write("content/resources/Locale/cs.xml", "<Locale><Word>slovo</Word></Locale>");
    dir.Write("content/resources/Locale/en-GB.xml", "<Locale><Word>word</Word></Locale>");
    EngineTest::SetUp();
  }
  // A new run whose stored language is value.
  void RunWithStoredLocale(const std::string& value) {
    // The store is filled before the world is made, because the first read in a world is cached.
    Engine::StoredSettings::SetString("Settings.Locale", value);
    ASSERT_TRUE(Engine::StoredSettings::Save());
    MakeWorld();
  }
};

TEST_F(LocaleSettingTest, AStoredValueThatIsNotALanguageCodeFallsBackToCzech) {
  // The last entry needs its explicit length of 4; without it the string would end at the zero
  // byte and become the valid "cs".
  const std::string bad[] = {"../en-GB", "cs/../en-GB", "/etc/passwd", "", "c", "en GB", "en-", "-en", "en-GB-x",
                             "cs\n", "123", "en-12", "Čeština", "abcdefghi", std::string("cs\0x", 4)};
  for (const std::string& value : bad) {
    SCOPED_TRACE("\"" + value + "\"");
    RunWithStoredLocale(value);
    LogCapture log;
    EXPECT_EQ(Settings::Locale(), "cs");
    EXPECT_EQ(Locale::CurrentLocale(), "cs");
    EXPECT_EQ(Locale::GetString("Word"), "slovo");
    // Three calls depend on the language, yet the complaint appears once per run.
    EXPECT_EQ(log.Count("is not a language code"), 1);
    EXPECT_FALSE(log.Contains("lokalizace")) << "no file named by the stored value is looked for";
  }
}

TEST_F(LocaleSettingTest, LanguageCodesWithOrWithoutRegionAreKept) {
  for (const char* value : {"en", "de", "en-GB", "pt_BR", "es-419", "zh-Hant", "CS"}) {
    SCOPED_TRACE(value);
    RunWithStoredLocale(value);
    LogCapture log;
    // Accepted codes keep their spelling: "CS" isn't lowered and "pt_BR" keeps its underscore.
    EXPECT_EQ(Settings::Locale(), value);
    EXPECT_FALSE(log.Contains("is not a language code"));
  }
  EXPECT_EQ(Locale::GetString("Word"), "[Word]");  // "CS" has no file here
  RunWithStoredLocale("en-GB");
  EXPECT_EQ(Locale::GetString("Word"), "word");
}

TEST_F(LocaleSettingTest, SettingAValueThatIsNotALanguageCodeIsRefused) {
  LogCapture log;
  Settings::SetLocale("../en-GB");
  EXPECT_EQ(log.Count("is not a language code"), 1);
  EXPECT_EQ(Settings::Locale(), "cs");
  EXPECT_EQ(Locale::CurrentLocale(), "cs");
  // A refused value leaves no trace in the store, so the default applies as before.
  EXPECT_FALSE(Engine::StoredSettings::HasKey("Settings.Locale"));
  Settings::SetLocale("en-GB");
  EXPECT_EQ(Locale::GetString("Word"), "word");
}

}  // namespace
