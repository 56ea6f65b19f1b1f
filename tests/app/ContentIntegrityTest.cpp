// Everything the content mapping and the content configuration files name exists in the real
// content: the pages every platform opens (after its page substitutions), the configuration
// files with their content class and text, the content templates and the menu icons.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/AppData.h"
#include "app/content/ContentManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/services/Xml.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::RuntimePlatform;

const fs::path kContent = PROUD_SOURCE_DIR "/content";

// Tells web links from pages in the content folder by the scheme separator alone.
bool IsWebAddress(const std::string& url) { return url.find("://") != std::string::npos; }

class ContentIntegrityTest : public ::testing::Test {
 protected:
  // The world of one platform on the real content folder.
  void Open(RuntimePlatform kind) {
    // The old world goes before the new one is built, as the platform test opens five in turn.
    world.reset();
    Engine::PlatformConfig config;
    config.kind = kind;
    config.contentDir = kContent.string();
    config.dataDir = (dir.Path() / "data").string();
    world = std::make_unique<Engine::World>(config);
  }
  // Every entry of the mapping, read by the application's own loader.
  std::vector<std::shared_ptr<const Game::ContentMapping>> Entries() const {
    // The raw XML supplies only the ids; the entries come from AppData, so the tests see what the
    // application would see. The checks are EXPECT because gtest's ASSERT macros need a function
    // returning void, and this one returns a vector; hence the fallback text and the test of
    // document below.
    const auto text = Engine::Resources::LoadText(Game::AppData::ContentMappingConfigFile);
    EXPECT_TRUE(text.has_value());
    auto document = Engine::XmlDocument::Parse(text.value_or(""));
    EXPECT_TRUE(document.has_value());
    // A set, because the lookup returns all entries of an id: an id listed twice would otherwise
    // give its two entries twice, four in all.
    std::set<std::string> ids;
    if (document)
      for (const auto& element : document->Select("./ContentMapping/ContentMapping"))
        ids.insert(element.AttributeOr("Id", ""));
    Game::AppData data;
    std::vector<std::shared_ptr<const Game::ContentMapping>> out;
    for (const auto& id : ids)
      for (const auto& entry : data.GetContentMappingsForId(id)) out.push_back(entry);
    // The entries are shared pointers and so outlive the local AppData.
    return out;
  }
  // An empty class looks for a file named just ".json", so a missing Class attribute fails the
  // check as well.
  static bool ContentTemplateExists(const std::string& contentClass) {
    return fs::is_regular_file(kContent / "resources" / "Templates" / "Content" / (contentClass + ".json"));
  }

  TempFolder dir;
  std::unique_ptr<Engine::World> world;
};

// Page substitution depends on the platform in use, so the whole mapping is walked again in a new
// world for each one.
TEST_F(ContentIntegrityTest, EveryPageEveryPlatformOpensExists) {
  for (RuntimePlatform kind : {RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer, RuntimePlatform::WebGLPlayer,
                               RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
    Open(kind);
    EXPECT_TRUE(ContentTemplateExists(Game::ContentManager::HtmlContentClass())) << static_cast<int>(kind);
    int pages = 0;
    for (const auto& entry : Entries()) {
      // Skips entries that do not open a local page: those with a content class or a configuration
      // file, those without an address, and web links.
      if (!entry->ContentClass.empty() || !entry->ConfigFile.empty() || entry->Url.empty() || IsWebAddress(entry->Url))
        continue;
      const std::string page = Game::ContentManager::SubstitutePage(entry->Url);
      EXPECT_TRUE(fs::is_regular_file(kContent / "data" / "Content" / page))
          << entry->Id << "/" << entry->ButtonType << " on platform " << static_cast<int>(kind) << ": " << page;
      ++pages;
    }
    // Guards against an empty pass: with no entries read, the loop above would check nothing and
    // succeed.
    EXPECT_GT(pages, 10);
  }
}

TEST_F(ContentIntegrityTest, EveryConfigurationFileContentClassTextAndIconExists) {
  Open(RuntimePlatform::WindowsPlayer);
  // Read once as plain text; the icon names are searched in it below without parsing the JSON.
  const std::string mainScreen = *Engine::ReadTextFile((kContent / "resources" / "Screens" / "MainScreen.json").string());
  int configs = 0;
  for (const auto& entry : Entries()) {
    const std::string what = entry->Id + "/" + entry->ButtonType;
    if (!entry->ContentClass.empty()) {
      EXPECT_TRUE(ContentTemplateExists(entry->ContentClass)) << what;
    }
    if (!entry->ConfigFile.empty()) {
      ++configs;
      const auto text = Engine::Resources::LoadText(Game::ContentManager::ContentConfigPath + entry->ConfigFile);
      // ASSERT rather than EXPECT, since the text, the document and the single root are used right
      // after their checks.
      ASSERT_TRUE(text.has_value()) << what << ": no configuration " << entry->ConfigFile;
      auto document = Engine::XmlDocument::Parse(*text);
      ASSERT_TRUE(document.has_value()) << entry->ConfigFile;
      const auto roots = document->Select("./Content");
      ASSERT_EQ(roots.size(), 1u) << entry->ConfigFile;
      const std::string contentClass = roots[0].AttributeOr("Class", "");
      EXPECT_TRUE(ContentTemplateExists(contentClass)) << entry->ConfigFile << ": class " << contentClass;
      // Key is optional, but when given it must name a text under Locale/cs.
      if (auto key = roots[0].Attribute("Key")) {
        EXPECT_TRUE(Engine::Resources::LoadText("Locale/cs/" + *key).has_value()) << entry->ConfigFile << ": " << *key;
      }
    }
    // The menu button finds its icon among the main screen's sprites by name.
    const std::string icon = "Icons/Menu/" + (entry->Icon.empty() ? entry->ButtonType : entry->Icon);
    EXPECT_TRUE(fs::is_regular_file(kContent / "resources" / (icon + ".png"))) << what << ": " << icon;
    // The quotes are part of the search, so a longer name that merely starts with this one does
    // not match.
    EXPECT_NE(mainScreen.find('"' + icon + '"'), std::string::npos) << what << ": " << icon << " not among the sprites";
  }
  // At least one entry must have had a configuration file, or the checks on them never ran.
  EXPECT_GT(configs, 0);
}

}  // namespace
