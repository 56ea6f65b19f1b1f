/*
 * Checks how AppData reads the content mapping. Each test puts a mapping file into the test's
 * content folder, or leaves it out, then constructs an AppData and looks at the entries and the
 * log lines. The file has to be written before the AppData is constructed, and LogCapture has to
 * exist by then to see the messages.
 */
#include <gtest/gtest.h>

#include "app/AppData.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using Engine::LogCapture;
using Game::AppData;

namespace {

class AppDataTest : public TestSupport::EngineTest {
 protected:
  void Mapping(const std::string& xml) { dir.Write("content/resources/Content/ContentMapping.xml", xml); }
};

// Of the five elements inside the root, three count: the one with another name and the one nested
// in an entry are left out. Childs is read despite the spaces and capitals in " TRUE ".
TEST_F(AppDataTest, ReadsEntriesInFileOrder) {
  Mapping(R"(<ContentMapping>
    <ContentMapping Id="MainMenu" ButtonType="About" Url="pages/About/about.html" Childs=" TRUE "/>
    <ContentMapping Id="Jaderna" ButtonType="Video" Url="https://video.example/jaderna" Title="" Icon="Film"/>
    <Other Id="MainMenu" ButtonType="Ignored"/>
    <ContentMapping Id="MainMenu" ButtonType="Pokus" ContentClass="Experiment" Color="fdeecf">
      <ContentMapping Id="MainMenu" ButtonType="Deeper"/>
    </ContentMapping>
  </ContentMapping>)");
  LogCapture log;
  AppData data;
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_EQ(data.ContentMappings().size(), 3u);
  const auto main = data.GetContentMappingsForId("MainMenu");
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(main[0]->ButtonType, "About");
  EXPECT_TRUE(main[0]->Childs);
  EXPECT_EQ(main[0]->Url, "pages/About/about.html");
  EXPECT_EQ(main[1]->ContentClass, "Experiment");
  EXPECT_EQ(main[1]->Color, "fdeecf");
  EXPECT_EQ(data.GetContentMappingsForId("Jaderna")[0]->Icon, "Film");
  EXPECT_TRUE(data.GetContentMappingsForId("Nothing").empty());
  EXPECT_TRUE(data.GetContentMappingsForId("mainmenu").empty());  // case-sensitive
}

TEST_F(AppDataTest, FailuresKeepTheEntriesBeforeThem) {
  struct Case {
    const char* xml;
    std::size_t kept;
    // Start of the one expected log line, or null when nothing may be logged.
    const char* logged;
  };
  // In order: B has no ButtonType, so A stays and C after it is lost; "yes" is no accepted Childs
  // value, so its own entry is dropped; an unclosed element spoils the whole document, even the
  // entry before the error; a root with another name gives no entries and no message.
  const Case cases[] = {
      {R"(<ContentMapping><ContentMapping Id="A" ButtonType="x"/><ContentMapping Id="B"/><ContentMapping Id="C" ButtonType="y"/></ContentMapping>)",
       1, "Chyba nacitani konfigurace: Content/ContentMapping ("},
      {R"(<ContentMapping><ContentMapping Id="A" ButtonType="x" Childs="yes"/></ContentMapping>)", 0,
       "Chyba nacitani konfigurace: Content/ContentMapping ("},
      {R"(<ContentMapping><ContentMapping Id="A" ButtonType="x"></ContentMapping>)", 0,
       "Chyba nacitani konfigurace: Content/ContentMapping ("},
      {R"(<Menu><ContentMapping Id="A" ButtonType="x"/></Menu>)", 0, nullptr},
  };
  for (const auto& c : cases) {
    Mapping(c.xml);
    // A new capture for each case, so the count of one line covers this load alone.
    LogCapture log;
    AppData data;
    EXPECT_EQ(data.ContentMappings().size(), c.kept) << c.xml;
    if (c.logged) {
      ASSERT_EQ(log.Lines().size(), 1u) << c.xml;
      // rfind at position 0 tests for a prefix; the detail inside the parentheses is left open.
      EXPECT_EQ(log.Lines()[0].text.rfind(c.logged, 0), 0u) << log.Lines()[0].text;
      EXPECT_EQ(log.Lines()[0].text.back(), ')');
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

// No Mapping call here: the missing file is reported with its own message, and the constructor
// still completes.
TEST_F(AppDataTest, MissingFileLeavesEveryMenuEmpty) {
  LogCapture log;
  AppData data;
  EXPECT_TRUE(data.ContentMappings().empty());
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Nelze nacist konfiguraci z: Content/ContentMapping"}));
}

}  // namespace
