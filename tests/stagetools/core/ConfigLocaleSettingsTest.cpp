/*
 * Exercises the text services that the application reads at run time: configuration entries,
 * translated texts, stored settings and the component that puts a translation into a scene's text.
 * Tests write resources into the fixture's folder and then read them through static calls that
 * load on demand and keep what they loaded. MakeWorld() starts a new run with those caches gone,
 * while values in the settings store remain. Log captures are opened just before the step whose
 * messages are counted.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "stagetools/core/Config.h"
#include "stagetools/core/GlobalEvents.h"
#include "stagetools/core/Locale.h"
#include "stagetools/core/Settings.h"
#include "stagetools/utils/LocalizableText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace StageTools::Core;
using Engine::LogCapture;

namespace {

class CoreServicesTest : public TestSupport::EngineTest {
 protected:
  // Write the resource before the first read in a world, because the services keep the result of
  // that read.
  void Resource(const std::string& path, const std::string& text) { dir.Write("content/resources/" + path, text); }
};

TEST_F(CoreServicesTest, ConfigReadsEntriesAndTypedValues) {
  Resource("Config/Config.xml",
           "<Config><ServerUrl>https://obsah.example/proud/</ServerUrl><Delay>0.5</Delay><Count>3</Count>"
           "<Enabled> TRUE </Enabled><Broken>x</Broken><Text>a &amp; <b>b</b></Text></Config>");
  EXPECT_EQ(Config::GetString("ServerUrl"), "https://obsah.example/proud/");
  EXPECT_EQ(Config::GetString("Missing"), "");
  EXPECT_FLOAT_EQ(Config::GetFloat("Delay"), 0.5f);
  EXPECT_EQ(Config::GetInt("Count"), 3);
  EXPECT_TRUE(Config::GetBool("Enabled"));
  // The entity is decoded and the nested element contributes just its text.
  EXPECT_EQ(Config::GetString("Text"), "a & b");
  LogCapture log;
  // Text that isn't a number gives 0 and one log line. The capture starts after the good reads, so
  // the count covers this conversion alone.
  EXPECT_EQ(Config::GetInt("Broken"), 0);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(CoreServicesTest, ConfigFailuresAreLoggedOnceAndKeepEarlierEntries) {
  {
    LogCapture log;
    EXPECT_EQ(Config::GetString("A"), "");
    // The second read adds no message: a failed load isn't repeated for every key.
    EXPECT_EQ(Config::GetString("B"), "");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Nelze nacist konfiguraci z: Config"}));
  }
  // The failed load is remembered, so a new world is needed before the resource written next is
  // looked at.
  MakeWorld();
  // The repeated A is the error. Entries read before it stay, so A keeps 1 rather than becoming 3.
  Resource("Config/Config.xml", "<Config><A>1</A><B>2</B><A>3</A></Config>");
  LogCapture log;
  EXPECT_EQ(Config::GetString("A"), "1");
  EXPECT_EQ(Config::GetString("B"), "2");
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with position 0 tests for a prefix; the detail after the bracket is left open.
  EXPECT_EQ(log.Lines()[0].text.rfind("Chyba nacitani konfigurace: Config (", 0), 0u);
}

TEST_F(CoreServicesTest, LocaleTextsComeFromTheStoredLanguage) {
  Resource("Locale/cs.xml", "<Locale><MenuButton.Label.Video>Video</MenuButton.Label.Video></Locale>");
  Resource("Locale/en.xml", "<Locale><MenuButton.Label.Video>Film</MenuButton.Label.Video></Locale>");
  EXPECT_EQ(Locale::CurrentLocale(), "cs");
  EXPECT_EQ(Locale::GetString("MenuButton.Label.Video"), "Video");
  // A key without a translation comes back in brackets, which makes the gap visible on screen.
  EXPECT_EQ(Locale::GetString("Popup.NetworkUnreachable"), "[Popup.NetworkUnreachable]");

  int changes = 0;
  // The callback refers to a local variable, so it has to be removed by its id before the test
  // ends.
  const int id = GlobalEvents::LocaleChanged().Add([&] { ++changes; });
  Settings::SetLocale("cs");  // the same language: stored again, nothing reloads
  EXPECT_EQ(changes, 0);
  Settings::SetLocale("en");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Locale::GetString("MenuButton.Label.Video"), "Film");
  EXPECT_EQ(Engine::StoredSettings::GetString("Settings.Locale"), "en");
  GlobalEvents::LocaleChanged().Remove(id);

  MakeWorld();
  // Written straight to the store, before anything in the new world asks for the language. "de" is
  // a well-formed code, but no texts exist for it.
  Engine::StoredSettings::SetString("Settings.Locale", "de");
  LogCapture log;
  EXPECT_EQ(Locale::GetString("X"), "[X]");
  EXPECT_TRUE(log.Contains("Nelze nacist lokalizaci pro: de"));
}

TEST_F(CoreServicesTest, HtmlTextsAreNormalised) {
  Resource("Locale/cs.xml", "<Locale/>");
  Resource("Locale/cs/Help.txt", "a<br> b\n\n c");
  // The tag becomes a line break and swallows the space after it, while the run of line breaks and
  // a space before "c" shrinks to one space.
  EXPECT_EQ(Locale::GetHtml("Help"), "a\nb c");
  EXPECT_EQ(Locale::GetHtml("Missing"), "");
  const std::pair<const char*, const char*> cases[] = {
      {"  x \t\r\n  y  ", "x y"},
      {"jedna<BR/>dvě<br/>tři<BR>čtyři", "jedna\ndvě\ntři\nčtyři"},
      {"a<br />b<Br>c", "a<br />b<Br>c"},  // other spellings stay
  };
  for (auto [in, out] : cases) EXPECT_EQ(Locale::NormaliseHtml(in), out) << in;
}

// Two million line breaks in a 10 MB text: replacing each in place moves the rest of the text
// every time (hours at this size, past the test's time limit); one pass takes milliseconds.
TEST_F(CoreServicesTest, NormalisingALongTextIsLinear) {
  constexpr std::size_t kLines = 2'000'000;
  std::string text, expected;
  text.reserve(kLines * 5);
  expected.reserve(kLines * 2);
  for (std::size_t i = 0; i < kLines; ++i) {
    text += i % 2 ? "x<br>" : "y<BR/>";
    expected += i % 2 ? "x\n" : "y\n";
  }
  // The final tag becomes a line break at the end of the text, where whitespace is trimmed.
  expected.pop_back();
  EXPECT_EQ(Locale::NormaliseHtml(text), expected);
}

TEST_F(CoreServicesTest, SettingsCacheAndBooleans) {
  Settings::SetInt("One", 1);
  Settings::SetInt("Two", 2);
  EXPECT_TRUE(Settings::GetBool("One"));
  // Only the number 1 reads as true; other non-zero numbers don't.
  EXPECT_FALSE(Settings::GetBool("Two"));
  Settings::SetBool("Flag", true);
  EXPECT_EQ(Engine::StoredSettings::GetInt("Settings.Flag"), 1);
  EXPECT_EQ(Settings::GetString("Name"), "");
  // Name was already read as empty, and that absent value is cached too, so this direct write
  // stays unseen until the next world.
  Engine::StoredSettings::SetString("Settings.Name", "behind the back");
  EXPECT_EQ(Settings::GetString("Name"), "");  // the cache keeps the first read
  Settings::SetFloat("Volume", 0.5f);
  // Saves the direct write to Name along with Volume; both are read back in the new world.
  Settings::ForceSave();
  MakeWorld();
  EXPECT_FLOAT_EQ(Settings::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(Settings::GetString("Name"), "behind the back");
  EXPECT_EQ(Settings::Locale(), "cs");
}

TEST_F(CoreServicesTest, LocalizableTextFillsItsTextOnceAtCreation) {
  Resource("Locale/cs.xml", "<Locale><Menu.Title>Elektrárny</Menu.Title></Locale>");
  // Three cases: a known key, an unknown key, and an object with no Text to fill, which must not
  // make the scene fail to load.
  dir.Write("content/scenes/Menu.json", R"({"objects": [
    {"name": "Title", "transform": {"type": "RectTransform"},
     "components": [{"type": "Text"}, {"type": "LocalizableText", "key": "Menu.Title"}]},
    {"name": "Missing", "transform": {"type": "RectTransform"},
     "components": [{"type": "Text"}, {"type": "LocalizableText", "key": "Menu.Nothing"}]},
    {"name": "NoText", "components": [{"type": "LocalizableText", "key": "Menu.Title"}]}]})");
  ASSERT_TRUE(world->LoadScene("Menu"));
  // No frame is run after loading, so the text must have been set while the object was created.
  EXPECT_EQ(world->Find("Title")->GetComponent<Engine::Text>()->GetText(), "Elektrárny");
  EXPECT_EQ(world->Find("Missing")->GetComponent<Engine::Text>()->GetText(), "[Menu.Nothing]");
}

}  // namespace
