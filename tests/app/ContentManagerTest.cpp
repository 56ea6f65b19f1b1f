/*
 * Drives the shell's content panel in a simulated engine world and checks which address, page and
 * content object result on a platform, and what the web view or hosting page is asked to do. The
 * table tests make a world per case and call static functions. The others start the shell, give
 * the manager a page, configuration name or class, step frames, and read back recorded requests
 * and log lines. Thirty frames make the half second before a page loads. The shared web view goes
 * away with its content or scene, so tests fetch it again after such a change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "app/content/ContentBase.h"
#include "app/content/ContentManager.h"
#include "app/content/HtmlContent.h"
#include "app/content/MobileWebView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/math/ColorUtils.h"
#include "platform/services/EmbeddedWebView.h"
#include "platform/services/HostingPage.h"
#include "platform/services/Xml.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Settings.h"
#include "support/TestFiles.h"
#include "tests/app/ShellScene.h"

using Engine::LogCapture;
using Engine::RuntimePlatform;
using Game::ContentManager;
using Game::HtmlContent;
using Game::MobileWebView;

namespace AppTests {

// A content that tells what it was given.
class ConfigRecorder : public Game::ContentBase {
 public:
  // The config arrives as std::any: a configuration file gives an XmlDocument, a bare class name
  // gives an empty value, and another type would be recorded as "something". The pointer form of
  // any_cast returns null on a type mismatch instead of throwing.
  void Init(const std::any& config) override {
    if (const auto* document = std::any_cast<Engine::XmlDocument>(&config))
      given = "document " + document->Root().AttributeOr("Title", "");
    else given = config.has_value() ? "something" : "none";
    sizeAtInit = RectTransform()->Size();
  }
  std::string given;
  Engine::Vector2 sizeAtInit{0, 0};
  static void DeclareFields(Engine::FieldList& f) { ContentBase::DeclareFields(f); }
};
PROUD_REGISTER_COMPONENT(AppTests::ConfigRecorder, "ConfigRecorder")

class ContentManagerTest : public ShellTest {
 protected:
  // Starts the shell and lets it load its first content scene.
  void Boot(const ShellOptions& options) {
    StartShell(options);
    Frames(60);
  }
  ContentManager* Manager() const { return Engine::FindObjectOfType<ContentManager>(true); }
  // Null when another content class is shown or the panel is empty. Info() follows this pointer
  // unchecked, so call it only while an HtmlContent is current.
  HtmlContent* Html() const { return dynamic_cast<HtmlContent*>(Manager()->CurrentContent()); }
  static Engine::EmbeddedWebView* View() { return MobileWebView::SharedWebView(); }
  Engine::Text* Info() const { return Html()->infoText.Get(); }
  std::string DataFolder() const { return (dir.Path() / "content" / "data").string(); }
  std::string PersistentFolder() const { return (dir.Path() / "data").string(); }
  static std::vector<std::string> Loads(const Engine::EmbeddedWebView* view) {
    std::vector<std::string> out;
    for (const auto& r : view->Requests())
      if (r.starts_with("Load ")) out.push_back(r.substr(5));
    return out;
  }
  // An expansion package whose content is already recorded as installed.
  void MarkInstalled() { StageTools::Core::Settings::SetInt("InstalledObbVersion", VersionCode); }
};

// A phone-sized Android screen adds ?phone=1 to packaged pages and web addresses alike. On the
// iPhone it goes on the web address but not on the packaged page, and the WP8 case with the same
// 1080 by 1920 screen has none. iOS gets file URLs with encoded spaces, while Windows and WP8 get
// a plain path without a scheme.
TEST_F(ContentManagerTest, PageUrlsPerPlatform) {
  struct Case {
    RuntimePlatform kind;
    int width, height;
    float dpi;
    std::string page, expected;  // "DATA" stands for the read-only data folder
  };
  const std::string local = "pages/Grid/balance.html";
  const Case cases[] = {
      {RuntimePlatform::Android, 2560, 1600, 320, local, "file:///android_asset/Content/" + local},
      {RuntimePlatform::Android, 1080, 1920, 480, local, "file:///android_asset/Content/" + local + "?phone=1"},
      {RuntimePlatform::Android, 1080, 1920, 480, "https://example.org/v", "https://example.org/v?phone=1"},
      {RuntimePlatform::Android, 2560, 1600, 320, "http://example.org/v", "http://example.org/v"},
      {RuntimePlatform::IPhonePlayer, 1170, 2532, 460, local, "file://DATA/Content/" + local},
      {RuntimePlatform::IPhonePlayer, 1170, 2532, 460, "pages/a b.html", "file://DATA/Content/pages/a%20b.html"},
      {RuntimePlatform::IPhonePlayer, 1170, 2532, 460, "https://example.org/v", "https://example.org/v?phone=1"},
      {RuntimePlatform::WindowsPlayer, 1920, 1080, 96, local, "DATA/Content/" + local},
      {RuntimePlatform::WP8Player, 1080, 1920, 480, local, "DATA/Content/" + local},
  };
  for (const auto& c : cases) {
    Engine::PlatformConfig config;
    config.kind = c.kind;
    config.screenWidth = c.width;
    config.screenHeight = c.height;
    config.dpi = c.dpi;
    config.androidMetrics.densityDpi = static_cast<int>(c.dpi);
    // BuilWebViewdUrl takes just the page, so platform, screen size and density have to come from
    // the world; each case therefore makes its own.
    MakeWorld(config);
    std::string expected = c.expected;
    // The data folder lies in the test's own directory and is known only at run time, so it is
    // filled in here. Web addresses contain no DATA and are compared as written.
    if (auto at = expected.find("DATA"); at != std::string::npos) expected.replace(at, 4, DataFolder());
    EXPECT_EQ(HtmlContent::BuilWebViewdUrl(c.page), expected) << Engine::Application::PlatformName(c.kind);
  }
}

TEST_F(ContentManagerTest, LocalFileUrlsEncodeEveryPathPiece) {
  struct Case {
    RuntimePlatform kind;
    std::string path, expected;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, "/data/obb/assets/Content/pages/a b/c%d.html",
       "file:///data/obb/assets/Content/pages/a%20b/c%25d.html"},
      {RuntimePlatform::Android, "file:///data/x y.html", "file:///data/x%20y.html"},
      {RuntimePlatform::Android, "/data/Elektrárna+(1).html", "file:///data/Elektr%C3%A1rna%2B%281%29.html"},
      {RuntimePlatform::Android, "C:/x", "file://C%3A/x"},
      {RuntimePlatform::WindowsPlayer, "C:/Program Files/x.html", "file:///C:/Program%20Files/x.html"},
      {RuntimePlatform::WindowsEditor, "d:/a~b-c_d.e", "file:///d:/a~b-c_d.e"},
      {RuntimePlatform::WP8Player, "C:/a b", "file:///C%3A/a%20b"},  // the drive letter form is the desktop's
  };
  for (const auto& c : cases) {
    Engine::PlatformConfig config;
    config.kind = c.kind;
    MakeWorld(config);
    EXPECT_EQ(HtmlContent::VerifyLocalUrl(c.path), c.expected) << c.path;
  }
}

// Page choice and content class do not go hand in hand: the editor with simulateMobile gets the
// mobile "controls" page, yet keeps about_desktop and DesktopHtmlContent. WP8 is the reverse mix,
// with desktop pages shown by the plain HtmlContent.
TEST_F(ContentManagerTest, PageSubstitutionsAndContentClassesPerPlatform) {
  struct Case {
    RuntimePlatform kind;
    bool simulateMobile;
    std::string controls, about, veskAbout, contentClass;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, false, "controls", "about_mobile", "about_mobile", "HtmlContent"},
      {RuntimePlatform::IPhonePlayer, false, "controls", "about_mobile", "about_mobile", "HtmlContent"},
      {RuntimePlatform::WebGLPlayer, false, "controls_desktop", "about_web", "about_web", "WebGLHtmlContent"},
      {RuntimePlatform::WindowsPlayer, false, "controls_desktop", "about_desktop", "about_desktop",
       "DesktopHtmlContent"},
      {RuntimePlatform::OSXPlayer, false, "controls_desktop", "about_desktop", "about_desktop", "DesktopHtmlContent"},
      {RuntimePlatform::WindowsEditor, true, "controls", "about_desktop", "about_desktop", "DesktopHtmlContent"},
      {RuntimePlatform::WP8Player, false, "controls_desktop", "about_desktop", "about_desktop", "HtmlContent"},
  };
  for (const auto& c : cases) {
    Engine::PlatformConfig config;
    config.kind = c.kind;
    config.simulateMobile = c.simulateMobile;
    MakeWorld(config);
    const std::string name = Engine::Application::PlatformName(c.kind);
    EXPECT_EQ(ContentManager::SubstitutePage("pages/Help/controls.html"), "pages/Help/" + c.controls + ".html") << name;
    EXPECT_EQ(ContentManager::SubstitutePage("pages/About/about.html"), "pages/About/" + c.about + ".html") << name;
    EXPECT_EQ(ContentManager::SubstitutePage("pages/VESK_About/about.html"),
              "pages/VESK_About/" + c.veskAbout + ".html")
        << name;
    EXPECT_EQ(ContentManager::SubstitutePage("pages/Grid/balance.html"), "pages/Grid/balance.html");
    EXPECT_EQ(ContentManager::HtmlContentClass(), c.contentClass) << name;
  }
}

// Follows one page through its whole life: content made and sized at once, web view prepared but
// hidden, load requested at frame 30, view shown when loading ends, loader hidden at frame 330,
// everything released. The frame counts build on each other, so an extra Frames call in between
// shifts the later checks.
TEST_F(ContentManagerTest, APageOpensInTheSharedWebViewHalfASecondAfterTheContentIsMade) {
  Boot({});
  LogCapture log;
  ContentManager* manager = Manager();
  manager->InitWithUrl("pages/Grid/balance.html");
  EXPECT_TRUE(log.Contains("Content Manager URL: pages/Grid/balance.html"));
  HtmlContent* html = Html();
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->gameObject().Name(), "HtmlContent");
  EXPECT_EQ(html->transform().Parent(), &manager->transform());
  EXPECT_EQ(html->RectTransform()->AnchorMin(), Engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(html->RectTransform()->Size(), manager->RectTransform()->Size());
  EXPECT_FALSE(Info()->gameObject().ActiveSelf());

  Engine::EmbeddedWebView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject().Name(), "MobileWebView");
  EXPECT_FALSE(view->Visible());
  EXPECT_TRUE(view->ImmersiveMode());
  EXPECT_FALSE(view->HorizontalScrollBarEnabled());
  EXPECT_FALSE(view->VerticalScrollBarEnabled());
  EXPECT_FALSE(view->Toolbar().show);
  EXPECT_FALSE(view->Toolbar().animated);
  EXPECT_TRUE(view->Toolbar().onTop);
  EXPECT_FALSE(view->Toolbar().adjustInset);
  EXPECT_FALSE(view->BouncesEnabled());
  EXPECT_FALSE(view->ZoomEnabled());
  EXPECT_FALSE(view->BackButtonEnabled());
  EXPECT_TRUE(view->OpenLinksInExternalBrowser());
  EXPECT_EQ(Engine::ToColor32(view->BackgroundColor()), (Engine::Color32{254, 239, 206, 255}));
  // The panel starts right of the 273-unit column; 320 dpi gives 320 / 132 pixels a unit.
  EXPECT_NEAR(view->Frame().XMin(), 273 * 320 / 132.0f, 0.01f);
  EXPECT_NEAR(view->Frame().XMax(), 2560, 0.01f);
  EXPECT_NEAR(view->Frame().Height(), 1600, 0.01f);

  // Checks both sides of the limit: after 29 frames nothing has been requested, and the 30th frame
  // sends the request.
  Frames(29);
  EXPECT_TRUE(Loads(view).empty());
  Frames(1);
  EXPECT_EQ(Loads(view), (std::vector<std::string>{"file:///android_asset/Content/pages/Grid/balance.html"}));
  const auto& requests = view->Requests();
  EXPECT_EQ(requests[requests.size() - 2], "CleanCache");  // before every load
  EXPECT_FALSE(view->Visible());  // until the page has loaded

  view->FinishLoading(404);
  EXPECT_TRUE(view->Visible());  // shown also after a failure
  EXPECT_FALSE(view->LastTransition().fade);
  EXPECT_EQ(view->LastTransition().edge, Engine::WebViewTransitionEdge::None);
  EXPECT_FLOAT_EQ(view->LastTransition().duration, 0.4f);
  EXPECT_TRUE(log.Contains("Web View Failed: 404"));

  view->FollowLink("https://example.org/more");  // links leave the application
  EXPECT_EQ(view->ExternalBrowserUrls(), (std::vector<std::string>{"https://example.org/more"}));

  // The loader has its own timer, counted from the load request; the end of loading above does not
  // stop it. Hence it is still active after 299 frames and gone after the 300th.
  Engine::GameObject* loader = html->loader.Get();
  Frames(299);
  EXPECT_TRUE(loader->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(loader->ActiveSelf());  // 5 s after the request

  // Release clears the shared view pointer at once, but the content object is checked a frame
  // later, when its destruction has taken effect. The Ref turns false then, where a raw pointer
  // would dangle.
  Engine::Ref<HtmlContent> released(html);
  manager->Release();
  EXPECT_EQ(View(), nullptr);
  Frames(1);
  EXPECT_FALSE(released);
  EXPECT_EQ(world->Find("MobileWebView"), nullptr);
}

// The first page is due at frame 30 and the second, entered at frame 15, at frame 45. Running to
// frame 55 passes both moments, so the single recorded load shows that the first request was
// dropped, and the count of one view that no second view was left over.
TEST_F(ContentManagerTest, ASecondEntryWithinTheDelayCancelsTheFirstPage) {
  Boot({Engine::RuntimePlatform::Android, 1080, 1920, 480});  // a phone
  Manager()->InitWithUrl("pages/Grid/balance.html");
  Frames(15);
  Manager()->InitWithUrl("pages/Gallery/fotogalerie.html");
  Frames(40);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(Loads(View()),
            (std::vector<std::string>{"file:///android_asset/Content/pages/Gallery/fotogalerie.html?phone=1"}));
  EXPECT_EQ(world->FindObjectsOfType<Engine::EmbeddedWebView>().size(), 1u);
  // The gallery is shown on black.
  EXPECT_EQ(Engine::ToColor32(View()->BackgroundColor()), (Engine::Color32{0, 0, 0, 255}));
  EXPECT_TRUE(Html()->blackLoader->ActiveSelf());
  EXPECT_EQ(Html()->background->GetColor(), Engine::Color(0, 0, 0, 1));
}

// The view pointer is still usable right after LoadScene, because the old scene is not gone until
// frames run. After Frames(60) it is stale and must be fetched again through View().
TEST_F(ContentManagerTest, TheWebViewBackKeyAndSceneLoads) {
  Boot({});
  Manager()->InitWithUrl("pages/Grid/balance.html");
  Frames(30);
  Engine::EmbeddedWebView* view = View();
  ASSERT_NE(view, nullptr);
  LogCapture log;
  view->ReceiveMessage("proud://gallery/next?photo=3");
  EXPECT_TRUE(log.Contains("gallery/next"));

  Game::App::Instance()->LoadScene("Empty", true, "");  // closes the page before the preloader
  EXPECT_FALSE(view->Loading());
  EXPECT_FALSE(view->Visible());
  EXPECT_EQ(view->Requests().back(), "Hide");
  Frames(60);

  EXPECT_EQ(View(), nullptr);  // the view went with the scene it was made in
  Game::App::Instance()->Back();  // back to "Empty" through the history
  Frames(60);
  Manager()->InitWithUrl("pages/Grid/balance.html");
  Frames(30);
  view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(world->QuitRequested());
  view->ReceiveKeyCode(24);  // not the back key
  EXPECT_FALSE(world->QuitRequested());
  view->ReceiveKeyCode(4);  // Android's back key with an empty history
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(ContentManagerTest, TheBackKeyCodeCountsOnlyOnAndroid) {
  Boot({RuntimePlatform::IPhonePlayer, 2048, 1536, 264});
  Manager()->InitWithUrl("pages/Grid/balance.html");
  Frames(30);
  ASSERT_NE(View(), nullptr);
  View()->ReceiveKeyCode(4);
  EXPECT_FALSE(world->QuitRequested());
}

TEST_F(ContentManagerTest, ConfigurationFilesAndContentClasses) {
  Boot({});
  dir.Write("content/resources/Content/Configs/Recorded.xml", R"(<Content Class="ConfigRecorder" Title="Turbína"/>)");
  dir.Write("content/resources/Content/Configs/Html.xml", R"(<Content Class="HtmlContent"/>)");
  // Three ways to be unusable: an element that is never closed, a root without a Class, and a root
  // with another name. The manager reports all three with the same parse message and leaves the
  // panel empty.
  dir.Write("content/resources/Content/Configs/Bad.xml", R"(<Content Class="ConfigRecorder">)");
  dir.Write("content/resources/Content/Configs/NoClass.xml", R"(<Content/>)");
  dir.Write("content/resources/Content/Configs/WrongRoot.xml", R"(<Page Class="ConfigRecorder"/>)");
  ContentManager* manager = Manager();
  auto* templates = Engine::FindObjectOfType<Game::ContentTemplates>(true);
  auto* recorderTemplate =
      Engine::GameObject::CreateWith<Engine::RectTransform>("ConfigRecorder", &templates->transform());
  templates->templates.push_back(recorderTemplate->AddComponent<ConfigRecorder>());

  manager->InitWithConfigFile("Recorded");
  auto* recorder = dynamic_cast<ConfigRecorder*>(manager->CurrentContent());
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->given, "document Turbína");
  EXPECT_EQ(recorder->sizeAtInit, manager->RectTransform()->Size());  // sized before Init

  manager->InitWithContentClass("ConfigRecorder");
  recorder = dynamic_cast<ConfigRecorder*>(manager->CurrentContent());
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->given, "none");

  manager->InitWithConfigFile("Html");  // a document is no page path: nothing is shown
  ASSERT_NE(Html(), nullptr);
  EXPECT_EQ(Html()->GetWebView(), nullptr);
  EXPECT_EQ(View(), nullptr);

  LogCapture log;
  manager->InitWithConfigFile("Missing");
  // A failed request still removes the previous content instead of leaving the old one on show.
  EXPECT_EQ(manager->CurrentContent(), nullptr);
  EXPECT_TRUE(manager->gameObject().ActiveSelf());  // an empty panel
  EXPECT_TRUE(log.Contains("Nelze nacist konfiguraci z: Content/Configs/Missing"));
  for (const std::string name : {"Bad", "NoClass", "WrongRoot"}) {
    manager->InitWithConfigFile(name);
    EXPECT_EQ(manager->CurrentContent(), nullptr);
    EXPECT_TRUE(log.Contains("Chyba parsovani souboru: Content/Configs/" + name + " (")) << name;
  }
  // An unknown class name is passed over silently, unlike a faulty file. The earlier messages have
  // to be cleared first, or the check for an empty log would see them.
  log.Clear();
  manager->InitWithContentClass("NoSuchContent");
  EXPECT_EQ(manager->CurrentContent(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  manager->Hide();
  EXPECT_FALSE(manager->gameObject().ActiveSelf());
}

// In the browser build the content works through calls to the page around it. The test reads them
// from the end of the list, because starting the shell may already have recorded some.
TEST_F(ContentManagerTest, TheBrowserBuildHandsPagesToTheHostingPage) {
  Boot({RuntimePlatform::WebGLPlayer, 1280, 800, 96});
  LogCapture log;
  ContentManager* manager = Manager();
  manager->InitWithUrl("pages/About/about.html");
  EXPECT_TRUE(log.Contains("Content Manager URL: pages/About/about_web.html"));
  EXPECT_TRUE(log.Contains("Init HTML: pages/About/about_web.html?redirect=0"));
  auto calls = Engine::HostingPage::Calls();
  ASSERT_GE(calls.size(), 3u);
  const auto n = calls.size();
  using Args = std::vector<Engine::HostingArgument>;
  // Statistics get the substituted page in lower case and without ?redirect=0, which goes to
  // initWebView.
  EXPECT_EQ(calls[n - 3].function, "statsPage");
  EXPECT_EQ(calls[n - 3].arguments, (Args{std::string("pages/about/about_web.html")}));
  // The panel is centred 136.5 units right of the screen's centre; the page gets twice that.
  EXPECT_EQ(calls[n - 2].function, "resizeWebView");
  EXPECT_EQ(calls[n - 2].arguments, (Args{273.0, -0.0, 1007.0, 800.0}));
  EXPECT_EQ(calls[n - 1].function, "initWebView");
  EXPECT_EQ(calls[n - 1].arguments,
            (Args{std::string("pages/About/about_web.html?redirect=0"), 273.0, -0.0, 1007.0, 800.0}));

  // The panel is stretched over the screen, so the delta is added to 1280 by 800: 1280 - 473 = 807
  // and 800 - 100 = 700. The centre does not move, so the offset stays 273.
  manager->RectTransform()->SetSizeDelta({-473, -100});  // the panel follows its rectangle
  calls = Engine::HostingPage::Calls();
  EXPECT_EQ(calls.back().function, "resizeWebView");
  EXPECT_EQ(calls.back().arguments, (Args{273.0, -0.0, 807.0, 700.0}));

  // Switching to another class releases the page's view first and then reports the class name,
  // lower-cased behind "content/".
  manager->InitWithContentClass("DesktopHtmlContent");
  calls = Engine::HostingPage::Calls();
  EXPECT_EQ(calls[calls.size() - 2].function, "releaseWebView");
  EXPECT_EQ(calls.back().function, "statsPage");
  EXPECT_EQ(calls.back().arguments, (Args{std::string("content/desktophtmlcontent")}));
}

// Android with the expansion package: pages come from its unpacked copy in the persistent
// data folder.
class ExpansionContentTest : public ContentManagerTest {
 protected:
  void WritePackage(const std::vector<TestSupport::ZipItem>& items) {
    std::filesystem::create_directories(std::filesystem::path(ObbPath()).parent_path());
    TestSupport::WriteZip(ObbPath(), items);
  }
  // Runs frames until the content stops waiting, whether the unpacking worked or failed; callers
  // look at the text and the loads to tell which.
  bool Unpacked() {
    return FramesUntil([this] { return !Html()->WaitingForInstallation(); });
  }
};

// The recorded version matches but the requested file is absent, and that must be enough to start
// the unpacking. Meanwhile the panel shows the progress and no load is sent.
TEST_F(ExpansionContentTest, APageMissingFromTheUnpackedContentWaitsForTheUnpacking) {
  std::vector<TestSupport::ZipItem> items{TestSupport::ZipItem::File("assets/Content/pages/Grid/a b%.html", "<p>x</p>"),
                                          TestSupport::ZipItem::File("assets/bin/Data/level0", "binary")};
  for (int i = 0; i < 20; ++i)
    items.push_back(TestSupport::ZipItem::File("assets/Content/pages/" + std::to_string(i), "x"));
  WritePackage(items);
  StartShell({RuntimePlatform::Android, 2560, 1600, 320, true});
  MarkInstalled();  // recorded as installed, but the page is not there
  Frames(60);
  Manager()->InitWithUrl("pages/Grid/a b%.html");
  Frames(30);
  EXPECT_TRUE(Html()->WaitingForInstallation());
  EXPECT_TRUE(Info()->gameObject().ActiveSelf());
  EXPECT_TRUE(Loads(View()).empty());
  Frames(1);
  EXPECT_TRUE(Info()->GetText().starts_with("Příprava dat ")) << Info()->GetText();
  EXPECT_TRUE(Info()->GetText().ends_with(" %"));

  ASSERT_TRUE(Unpacked());
  EXPECT_FALSE(Info()->gameObject().ActiveSelf());
  EXPECT_EQ(Info()->GetText(), "");
  // The page name is encoded for the address after the unpacking: "a b%.html" is requested as
  // a%20b%25.html.
  EXPECT_EQ(Loads(View()), (std::vector<std::string>{"file://" + PersistentFolder() +
                                                     "/obb/assets/Content/pages/Grid/a%20b%25.html"}));
  EXPECT_EQ(StageTools::Core::Settings::GetInt("InstalledObbVersion"), VersionCode);
  EXPECT_TRUE(std::filesystem::exists(PersistentFolder() + "/obb/assets/Content/pages/0"));
  // Entries outside assets/Content, here assets/bin, are left in the package.
  EXPECT_FALSE(std::filesystem::exists(PersistentFolder() + "/obb/assets/bin"));

  Manager()->InitWithUrl("https://example.org/video");  // an address on the web needs no unpacking
  Frames(30);
  EXPECT_FALSE(Html()->WaitingForInstallation());
  EXPECT_EQ(Loads(View()), (std::vector<std::string>{"https://example.org/video"}));
}

// A file that is no archive makes the unpacking fail: the panel keeps the error text visible, no
// page is requested, and the version that MarkInstalled wrote is gone, with -1 in its place.
TEST_F(ExpansionContentTest, AnUnpackingErrorIsShownInThePanel) {
  std::filesystem::create_directories(std::filesystem::path(ObbPath()).parent_path());
  TestSupport::WriteFile(ObbPath(), "this is no zip archive");
  StartShell({RuntimePlatform::Android, 2560, 1600, 320, true});
  MarkInstalled();
  Frames(60);
  Manager()->InitWithUrl("pages/Grid/balance.html");
  Frames(30);
  ASSERT_TRUE(Unpacked());
  const std::string text = Info()->GetText();
  EXPECT_TRUE(
      text.starts_with("Při rozbalování obsahu došlo k chybě.\n\nZkontrolujte prosím, zda-li máte dostatečné "
                       "místo v úložišti vašeho tabletu.\n\nIOException; "))
      << text;
  EXPECT_TRUE(Info()->gameObject().ActiveSelf());
  EXPECT_TRUE(Loads(View()).empty());
  EXPECT_EQ(StageTools::Core::Settings::GetInt("InstalledObbVersion"), -1);
}

// Without a package file, the request for a page leads to the Install scene instead. An empty
// scene file is enough for the switch, and the empty history means that there is no content scene
// to return to.
TEST_F(ExpansionContentTest, AMissingPackageOpensTheInstallScreen) {
  dir.Write("content/scenes/Install.json", R"({"objects": []})");
  StartShell({RuntimePlatform::Android, 2560, 1600, 320, true});
  LogCapture log;
  Frames(1);
  EXPECT_TRUE(log.Contains("Nelze najit rozsirujici instalacni balicek OBB: " + ObbPath()));
  MarkInstalled();
  Manager()->InitWithUrl("pages/Grid/balance.html");
  Frames(30);
  EXPECT_EQ(world->ActiveScene()->name, "Install");
  EXPECT_EQ(View(), nullptr);  // no page was loaded; the view went with the scene
  EXPECT_TRUE(Game::App::Instance()->ScenesHistory().empty());
}

}  // namespace AppTests
