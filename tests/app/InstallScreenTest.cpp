// The expansion file's install screen in the real application on an Android tablet: the
// missing file is downloaded from a loopback content server with its progress, the restart
// request follows, and the next start unpacks it for the HTML view; failures end with their
// texts and leave no file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>

#include "app/App.h"
#include "app/AppContent.h"
#include "app/Canvas3D.h"
#include "app/content/ContentManager.h"
#include "app/content/MobileWebView.h"
#include "app/obb/ObbInstaller.h"
#include "app/screens/InstallScreen.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/math/ColorUtils.h"
#include "platform/services/EmbeddedWebView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Settings.h"
#include "support/TestFiles.h"

namespace AppTests {
namespace {

// The 100 in the name is the version that a finished unpacking records; see InstalledVersion().
constexpr const char* ObbName = "main.100.cz.proud.energie.obb";
constexpr const char* Restart = "Hotovo\n\nProsím restartujte aplikaci";

// Dropped announces the full length and sends no byte, Truncated breaks off after half, and
// WithoutLength sends the whole package in chunks, so the client cannot work out a percentage.
enum class Serving { Whole, NotFound, Dropped, Truncated, WithoutLength };

// The loopback server hands out one package, and serving picks how. Its handler runs on the
// server's threads while a test steps frames, so serving and downloads are atomic; package is
// filled before the handler is registered and only read after that.
class InstallScreenTest : public AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    // The real shell with its expansion switch on, and the loopback server's expansion files.
    const std::string main = dir.File("content/scenes/Main.json");
    std::string text = TestSupport::ReadFile(main);
    const std::string off = R"("usingObb": false)";
    // Without this check a changed scene layout would make find return npos, and replace would
    // throw std::out_of_range.
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), R"("usingObb": true)");
    TestSupport::WriteFile(main, text);
    WriteConfigEntry("ObbServerPrefix", server.Url("/obb/"));

    // A package of 3 MB: a page, a large picture and the binaries that are no content.
    std::string picture(3 * 1024 * 1024, '\0');
    // The fixed seed gives the same bytes on each run. They are stored uncompressed, so the
    // package stays a little above 3 MB, large enough to be cut in half or sent in pieces.
    std::mt19937 random(7);
    for (char& c : picture) c = static_cast<char>(random());
    const std::string zip = dir.File("package.zip");
    TestSupport::WriteZip(zip, {TestSupport::ZipItem::File("assets/Content/pages/Test/test.html", "<p>Ahoj</p>"),
                                TestSupport::ZipItem::File("assets/Content/pages/Test/picture.bin", picture).Stored(),
                                TestSupport::ZipItem::File("assets/bin/Data/level0", "binary")});
    package = TestSupport::ReadFile(zip);
    server.Server().Get(std::string("/obb/") + ObbName, [this](const httplib::Request&, httplib::Response& res) {
      ++downloads;
      const std::size_t half = package.size() / 2;
      switch (serving) {
        case Serving::Whole: res.set_content(package, "application/octet-stream"); break;
        case Serving::NotFound: res.status = 404; break;
        case Serving::Dropped:
          // The announced length is the full size, but the provider returns false on its first
          // call, which makes the server break the connection before the first byte of the
          // package.
          res.set_content_provider(package.size(), "application/octet-stream",
                                   [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
          break;
        case Serving::Truncated:
          res.set_content_provider(package.size(), "application/octet-stream",
                                   [this, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // The first call has offset 0 and sends half; the next has an
                                     // offset equal to half and returns false, so the client holds
                                     // about 50 % of what was announced.
                                     if (offset >= half) return false;
                                     sink.write(package.data(), half);
                                     return true;
                                   });
          break;
        case Serving::WithoutLength:
          res.set_chunked_content_provider("application/octet-stream",
                                           [this](std::size_t offset, httplib::DataSink& sink) {
                                             // Sends 256 KB at a time and shortens the last piece.
                                             // Just over 3 MB makes twelve full pieces and a small
                                             // thirteenth, after which done() closes the chunked
                                             // answer; without it the provider would be called
                                             // again past the end.
                                             const std::size_t piece = std::min<std::size_t>(256 * 1024,
                                                                                             package.size() - offset);
                                             sink.write(package.data() + offset, piece);
                                             if (offset + piece == package.size()) sink.done();
                                             return true;
                                           });
          break;
      }
    });
  }

  // The install screen when it is the shell's current screen, else none.
  Game::InstallScreen* Screen() const {
    if (!App() || !App()->ScreenManager()) return nullptr;
    return dynamic_cast<Game::InstallScreen*>(App()->ScreenManager()->CurrectScreen());
  }
  std::string Text() const { return Screen() ? Screen()->infoText->GetText() : std::string(); }
  // Starts the application and runs it to the install screen's end.
  bool StartToEnd() {
    texts.clear();
    Start(Tablet, 0);
    return RunToEnd();
  }
  // Steps frames until the install screen shows a final text, recording every text it showed.
  bool RunToEnd() {
    // Each text is compared with the last recorded one, so a text held over many frames is listed
    // once and the list shows the order of changes. A frame without the install screen is skipped
    // rather than ending the run.
    return FramesUntil([this] {
      if (!Screen()) return false;
      const std::string text = Text();
      if (texts.empty() || texts.back() != text) texts.push_back(text);
      return text == Restart || text.starts_with(Game::InstallScreen::FailureText);
    });
  }
  std::string ObbPath() const {
    return (dir.Path() / "external/Android/obb/cz.proud.energie" / ObbName).string();
  }
  static int InstalledVersion() { return StageTools::Core::Settings::GetInt("InstalledObbVersion"); }

  std::string package;
  std::atomic<Serving> serving{Serving::Whole};
  std::atomic<int> downloads{0};
  std::vector<std::string> texts;
};

// Covers two starts on the same directory: the first ends at the restart request with the file in
// place but version -1, the second finds the file, unpacks it and loads a page from it. The
// download count of one shows that the second start did not fetch the package again.
TEST_F(InstallScreenTest, AMissingFileIsDownloadedWithProgressAndTheNextStartUnpacksItForTheHtmlView) {
  Engine::LogCapture log;
  ASSERT_TRUE(StartToEnd()) << Text();
  EXPECT_TRUE(log.Contains("Nelze najit rozsirujici instalacni balicek OBB: " + ObbPath()));
  EXPECT_TRUE(log.Contains("obbUrl: " + server.Url("/obb/") + ObbName));
  EXPECT_TRUE(log.Contains("obbDownloadFilepath: " + ObbPath() + "_download"));
  EXPECT_EQ(Engine::Display::SleepTimeout(), Engine::Display::NeverSleep);
  EXPECT_EQ(texts.back(), Restart);
  // The texts went from 0 % up to 100 % before the restart request.
  const std::string prefix = "Stahování dat ", suffix = " %";
  int last = -1;
  std::vector<std::string> shown(texts.begin(), texts.end() - 1);
  for (const std::string& text : shown) {
    ASSERT_TRUE(text.starts_with(prefix) && text.ends_with(suffix)) << text;
    // Sizes are in bytes: the prefix has 16, since á and í take two each, and the suffix 2.
    // "Stahování dat 42 %" has 20, which leaves 20 - 16 - 2 = 2 for the number.
    const std::string number = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    // The check for digits comes before stoi, which would accept the leading part of a text such
    // as "42.5".
    ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << text;
    EXPECT_GE(std::stoi(number), last);
    last = std::stoi(number);
  }
  EXPECT_EQ(shown.front(), "Stahování dat 0 %");
  EXPECT_EQ(shown.back(), "Stahování dat 100 %");
  EXPECT_TRUE(log.Contains("Obb balicek uspesne stazen"));
  EXPECT_EQ(TestSupport::ReadFile(ObbPath()), package);
  EXPECT_FALSE(std::filesystem::exists(ObbPath() + "_download"));
  EXPECT_EQ(InstalledVersion(), -1);
  EXPECT_EQ(App()->CurrentSceneName(), "");  // no content scene was loaded

  // The next start unpacks the file in the background and loads the first content scene.
  Start(Tablet);
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  ASSERT_TRUE(FramesUntil([this] { return !App()->ObbInstaller()->Installing(); }));
  EXPECT_EQ(InstalledVersion(), 100);
  const std::string installed = (dir.Path() / "data/obb/assets").string();
  EXPECT_TRUE(std::filesystem::exists(installed + "/Content/pages/Test/test.html"));
  EXPECT_FALSE(std::filesystem::exists(installed + "/bin"));
  auto* manager = Engine::FindObjectOfType<Game::ContentManager>(true);
  ASSERT_NE(manager, nullptr);
  manager->InitWithUrl("pages/Test/test.html");
  // The page load waits half a second after the content is made, so two seconds leave ample room.
  Seconds(2);
  ASSERT_NE(Game::MobileWebView::SharedWebView(), nullptr);
  const auto& requests = Game::MobileWebView::SharedWebView()->Requests();
  EXPECT_NE(std::find(requests.begin(), requests.end(), "Load file://" + installed + "/Content/pages/Test/test.html"),
            requests.end());
  EXPECT_EQ(downloads, 1);
}

// With no length the progress stays at 0 until the end, then jumps to 100; the list has three
// entries because repeated texts are recorded once.
TEST_F(InstallScreenTest, ADownloadWithoutLengthShowsZeroUntilItEnds) {
  serving = Serving::WithoutLength;
  ASSERT_TRUE(StartToEnd()) << Text();
  EXPECT_EQ(texts, (std::vector<std::string>{"Stahování dat 0 %", "Stahování dat 100 %", Restart}));
  EXPECT_EQ(TestSupport::ReadFile(ObbPath()), package);
}

// The three runs share one directory, so a package left behind at the final path would be found by
// the next run instead of being downloaded.
TEST_F(InstallScreenTest, FailedDownloadsShowTheirErrorAndLeaveNoFile) {
  struct Case {
    Serving serving;
    std::string error;  // what follows the failure text, from its start
  };
  const Case cases[] = {
      {Serving::NotFound, "HttpStatus; HTTP status code: 404"},
      {Serving::Dropped, "ServerError; request.State: Error"},
      {Serving::Truncated, "ServerError; request.State: Error"},
  };
  for (const Case& c : cases) {
    serving = c.serving;
    // An earlier partial download is removed when the screen opens.
    std::filesystem::create_directories(std::filesystem::path(ObbPath()).parent_path());
    TestSupport::WriteFile(ObbPath() + "_download", "partial");
    ASSERT_TRUE(StartToEnd()) << Text();
    const std::string text = Text();
    ASSERT_TRUE(text.starts_with(Game::InstallScreen::FailureText)) << text;
    EXPECT_TRUE(text.substr(Game::InstallScreen::FailureText.size()).starts_with(c.error)) << text;
    EXPECT_FALSE(std::filesystem::exists(ObbPath())) << text;
    EXPECT_FALSE(std::filesystem::exists(ObbPath() + "_download")) << text;
    EXPECT_EQ(InstalledVersion(), -1);
    // Leaving the screen gives the device its sleep setting back.
    App()->ScreenManager()->OpenScreen(std::make_shared<StageTools::Screens::OpenScreenParams>("MainScreen"), true,
                                       false);
    Frames(1);
    EXPECT_EQ(Engine::Display::SleepTimeout(), -2);
  }
}

// A file below ObbPath() makes that path a non-empty directory, so the download runs to 100 % and
// the move from _download to the final name fails.
TEST_F(InstallScreenTest, AFinalMoveThatFailsShowsItsErrorText) {
  // Something that cannot be deleted where the file belongs.
  TestSupport::WriteFile(ObbPath() + "/inside", "x");
  ASSERT_TRUE(StartToEnd()) << Text();
  ASSERT_GE(texts.size(), 2u);
  // This is the last text before the failure; the size check above makes sure that it exists.
  EXPECT_EQ(texts.end()[-2], "Stahování dat 100 %");
  const std::string text = Text();
  ASSERT_TRUE(text.starts_with(Game::InstallScreen::FailureText)) << text;
  EXPECT_GT(text.size(), Game::InstallScreen::FailureText.size());
  EXPECT_EQ(InstalledVersion(), -1);
}

// The application is already running when the install screen is opened by hand, so the test
// continues with RunToEnd() and not StartToEnd(), which would start it again. A count of zero
// downloads shows that the failure came before a request reached the package handler.
TEST_F(InstallScreenTest, TheInstallSceneIsDarkenedAndAMissingServerAddressIsAFailure) {
  WriteConfigEntry("ObbServerPrefix", "");
  serving = Serving::Whole;
  Start(Tablet);
  App()->OpenInstallScreen(true);
  Frames(2);
  ASSERT_NE(Screen(), nullptr);
  auto* background = world->Find("BackgroundCanvas");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(Engine::ToColor32(background->GetComponentInChildren<Engine::Image>()->GetColor()),
            (Engine::Color32{79, 79, 79, 255}));
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(Text().starts_with(Game::InstallScreen::FailureText + "InvalidUrl; ")) << Text();
  EXPECT_EQ(downloads, 0);
}

}  // namespace
}  // namespace AppTests
