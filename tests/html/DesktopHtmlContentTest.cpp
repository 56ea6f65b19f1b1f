// The desktop page view with its real template on a copy of the content: the worker, loader
// and fade, scrolling, the texture window of tall pages, links and the back link, bad pages
// and resizing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/content/DesktopHtmlContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Cursor.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/UIFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::KeyCode;
using Engine::Vector2;
using Game::DesktopHtmlContent;

// Adjacent literals join here, so PROUD_SOURCE_DIR has to expand to a string literal. The tests
// only read from this tree; everything they write goes to the copy under dir.
const fs::path Source = PROUD_SOURCE_DIR "/content";

// A page whose first link fills the top 100 CSS pixels; the others follow below.
const char* const LinkPage =
    "<html><head><title>Odkazy</title><style>body{margin:0} a{display:block;height:100px}</style></head><body>"
    "<a href=\"druha.html\">Druhá stránka</a><a href=\"proud://close?x=1\">Zavřít</a>"
    "<a href=\"https://example.invalid/\">Web</a><a href=\"../../../../etc/passwd\">Ven</a>"
    "<div style=\"height:2000px\">Dlouhý obsah</div></body></html>";

// Each test gets its own copy of the content and one live view, 800 by 600. ScreenOf fixes where
// that view lies on the screen: x from 100 to 900 and y from 100 to 700, with y growing upward.
// The tests load pages through Open and then drive the view with simulated input, running frames
// between the steps.
class DesktopHtmlContentTest : public UITests::UITest {
 protected:
  // A fatal ASSERT in here makes gtest skip the test body, so the tests use view without checking
  // it again.
  void SetUp() override {
    UITest::SetUp();
    const fs::path content = dir.Path() / "content";
    // A recursive fs::copy creates the target folder but not its missing parents, so these are
    // made before each copy.
    fs::create_directories(content);
    fs::copy(Source / "resources", content / "resources", fs::copy_options::recursive);
    fs::create_directories(content / "data/Content");
    fs::copy(Source / "data/Content/pages", content / "data/Content/pages", fs::copy_options::recursive);
    // Both pages share one folder, so the relative link druha.html resolves to
    // pages/Test/druha.html.
    TestSupport::WriteFile(content / "data/Content/pages/Test/odkazy.html", LinkPage);
    TestSupport::WriteFile(content / "data/Content/pages/Test/druha.html",
                           "<html><head><title>Druhá</title></head><body><p>Druhá stránka</p></body></html>");
    Engine::RectTransform* canvas = MakeCanvas();
    panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
    Engine::GameObject* original = Engine::Resources::LoadTemplate("Templates/Content/DesktopHtmlContent");
    ASSERT_TRUE(original);
    Engine::GameObject* instance = Engine::Instantiate(original, panel);
    instance->SetActive(true);
    view = instance->GetComponent<DesktopHtmlContent>();
    ASSERT_TRUE(view);
    Engine::RectTransform* rect = view->RectTransform();
    // With both anchors on one point the size delta is the full size of the view. The numbers
    // passed to Resized below have to match it.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({800, 600});
    view->Resized(800, 600);
  }
  // Takes a std::string so that the std::any holds one; a bare literal would be stored as const
  // char*. The wait also ends for pages that fail to load, which the bad page test relies on. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void Open(const std::string& page) {
    view->Init(std::any(page));
    ASSERT_TRUE(FramesUntil([this] { return !view->Loading(); })) << "the page never came";
  }
  // Screen point of a page pixel (x, y from the top of the page at the current scroll).
  Vector2 ScreenOf(float x, float y) const { return {100 + x, 700 - (y - view->Scroll())}; }
  // Press and release fall in separate frames at the same point, so the view sees a click and no
  // drag. The pointer stays there afterwards.
  void Click(Vector2 at) {
    Input().PointerMove(at);
    Input().PointerDown(0, at);
    Frames(1);
    Input().PointerUp(0, at);
    Frames(1);
  }
  void Press(KeyCode key) {
    Input().KeyPress(key);
    Frames(1);
  }
  float Alpha() const { return view->rawImage->GetColor().a; }
  // Text left in a hidden message object counts as no message.
  std::string Message() const {
    return view->messageText->gameObject().ActiveInHierarchy() ? view->messageText->GetText() : "";
  }

  Engine::RectTransform* panel = nullptr;
  DesktopHtmlContent* view = nullptr;
};

TEST_F(DesktopHtmlContentTest, TheLoaderShowsUntilThePageComesAndThePageFadesIn) {
  view->Init(std::any(std::string("pages/Sources/nuclear.html")));
  // Checked before any frame runs: Init itself has to switch to the loading state, show the loader
  // and make the picture transparent.
  EXPECT_TRUE(view->Loading());
  EXPECT_TRUE(view->loader->ActiveInHierarchy());
  EXPECT_EQ(Alpha(), 0);
  ASSERT_TRUE(FramesUntil([this] { return !view->Loading(); }));
  EXPECT_FALSE(view->loader->ActiveInHierarchy());
  ASSERT_TRUE(view->Page());
  EXPECT_EQ(view->Page()->title, "Jaderná elektrárna");
  EXPECT_EQ(view->rawImage->Texture()->Width(), 800);
  // The fade rises every frame and ends at full opacity after its duration.
  float previous = Alpha();
  EXPECT_LT(previous, 1);
  // Thirty frames have to outlast the fade. The comparison allows equality because the opacity
  // stays at 1 once the fade is over.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    EXPECT_GE(Alpha(), previous);
    previous = Alpha();
  }
  EXPECT_EQ(Alpha(), 1);
  EXPECT_FALSE(view->messageText->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(view->backLink->gameObject().ActiveInHierarchy());
}

TEST_F(DesktopHtmlContentTest, KeysWheelAndDragScrollWithinThePage) {
  Open("pages/Sources/nuclear.html");
  const float height = static_cast<float>(view->Page()->picture->Height());
  // Leaves more than 1400 pixels of scroll range, so that the single steps below are not cut short
  // by the end of the page.
  ASSERT_GT(height, 2000);
  EXPECT_FLOAT_EQ(view->MaxScroll(), height - 600);
  // Texture v runs from the bottom up, so the top of the page is at 1. For a page 3000 high at
  // scroll 600, the top edge is 0.8 and the visible height 0.2.
  const auto uvMatchesScroll = [&] {
    const Engine::Rect& uv = view->rawImage->UvRect();
    EXPECT_NEAR(uv.YMax(), 1 - view->Scroll() / height, 1e-4);
    EXPECT_NEAR(uv.Height(), 600 / height, 1e-4);
  };
  uvMatchesScroll();
  Press(KeyCode::UpArrow);
  EXPECT_EQ(view->Scroll(), 0) << "never above the top";
  Press(KeyCode::DownArrow);
  EXPECT_FLOAT_EQ(view->Scroll(), DesktopHtmlContent::LineStep);
  Press(KeyCode::PageDown);
  // A page step is 540, nine tenths of the 600 pixel view, so 60 pixels of the previous screen
  // stay visible.
  EXPECT_FLOAT_EQ(view->Scroll(), DesktopHtmlContent::LineStep + 540);
  Press(KeyCode::PageUp);
  EXPECT_FLOAT_EQ(view->Scroll(), DesktopHtmlContent::LineStep);
  Press(KeyCode::End);
  EXPECT_FLOAT_EQ(view->Scroll(), view->MaxScroll());
  uvMatchesScroll();
  Press(KeyCode::PageDown);
  EXPECT_FLOAT_EQ(view->Scroll(), view->MaxScroll()) << "never below the end";
  Press(KeyCode::Home);
  EXPECT_EQ(view->Scroll(), 0);

  // A notch down over the view, none outside it.
  Input().PointerMove({500, 400});
  Input().Scroll(-1);
  Frames(1);
  EXPECT_FLOAT_EQ(view->Scroll(), DesktopHtmlContent::WheelStep);
  // x = 50 is left of the view, whose edge is at 100.
  Input().PointerMove({50, 400});
  Input().Scroll(-1);
  Frames(1);
  EXPECT_FLOAT_EQ(view->Scroll(), DesktopHtmlContent::WheelStep);

  // Dragging up by 200 pixels moves the page with the pointer.
  Input().PointerMove({500, 300});
  Input().PointerDown(0, {500, 300});
  Frames(1);
  // Screen y grows upward, so going from 300 to 500 pulls the page up and the scroll grows by 200.
  Input().PointerMove({500, 500});
  Frames(1);
  Input().PointerUp(0, {500, 500});
  Frames(1);
  EXPECT_FLOAT_EQ(view->Scroll(), DesktopHtmlContent::WheelStep + 200);
  uvMatchesScroll();
  ASSERT_TRUE(view->scrollIndicator->gameObject().ActiveInHierarchy());
  // The indicator is to the view as the view is to the page: for a height of 3000 it is 120 long,
  // and at scroll 500 it sits 100 below the top.
  EXPECT_NEAR(view->scrollIndicator->SizeDelta().y, 600 * 600 / height, 0.01);
  EXPECT_NEAR(-view->scrollIndicator->AnchoredPosition().y, view->Scroll() / height * 600, 0.01);
}

TEST_F(DesktopHtmlContentTest, ATallPageIsShownThroughAWindowOfTheTextureLimit) {
  // Set before the page opens, and larger than the 600 pixel view, so one window can always cover
  // what is visible.
  view->SetTextureLimit(1000);
  Open("pages/Sources/nuclear.html");
  const Engine::Picture& picture = *view->Page()->picture;
  // The window has only 400 rows beyond the view, so a full PageUp of 540 cannot stay inside it
  // and the texture has to be refilled.
  for (const KeyCode key : {KeyCode::End, KeyCode::PageUp, KeyCode::PageUp, KeyCode::PageUp, KeyCode::Home}) {
    Press(key);
    const Engine::Picture& texture = *view->rawImage->Texture();
    ASSERT_EQ(texture.Height(), 1000);
    // The texture row at the top of the view is the page row at the scroll position.
    const Engine::Rect& uv = view->rawImage->UvRect();
    // Turns the upward v into a row counted from the top: 0.6 gives row 400. Rounding absorbs the
    // float error.
    const int row = static_cast<int>(std::lround((1 - uv.YMax()) * 1000));
    const int pageRow = static_cast<int>(std::lround(view->Scroll()));
    // Bytes per row at four bytes a pixel. It serves both pictures, so the window has to be as
    // wide as the page.
    const std::size_t stride = static_cast<std::size_t>(picture.Width()) * 4;
    EXPECT_TRUE(std::equal(texture.Pixels().begin() + static_cast<std::ptrdiff_t>(row * stride),
                           texture.Pixels().begin() + static_cast<std::ptrdiff_t>((row + 600) * stride),
                           picture.Pixels().begin() + static_cast<std::ptrdiff_t>(pageRow * stride)))
        << "scroll " << view->Scroll();
  }
}

TEST_F(DesktopHtmlContentTest, LinksOpenInTheViewAndTheBackLinkReturns) {
  Open("pages/Test/odkazy.html");
  // The links are 100 pixel bands: y = 50, 150, 250 and 350 hit the first to the fourth, and 500
  // lands in the plain text below them.
  Input().PointerMove(ScreenOf(400, 50));
  Frames(1);
  EXPECT_TRUE(Engine::Cursor::LinkCursor());
  EXPECT_EQ(view->LinkAtScreenPoint(ScreenOf(400, 50)), "druha.html");
  EXPECT_EQ(view->LinkAtScreenPoint(ScreenOf(400, 150)), "proud://close?x=1");
  EXPECT_EQ(view->LinkAtScreenPoint(ScreenOf(400, 500)), std::nullopt);
  Input().PointerMove(ScreenOf(400, 500));
  Frames(1);
  EXPECT_FALSE(Engine::Cursor::LinkCursor());
  Input().PointerMove(ScreenOf(400, 250));
  Frames(1);
  EXPECT_FALSE(Engine::Cursor::LinkCursor()) << "a web address is no link here";

  // None of the next three clicks may change the page or the history; each only leaves its line in
  // the log.
  Engine::LogCapture log;
  Click(ScreenOf(400, 150));
  EXPECT_TRUE(log.Contains("close"));
  Click(ScreenOf(400, 250));
  EXPECT_TRUE(log.Contains("Web address not opened"));
  Click(ScreenOf(400, 350));
  EXPECT_TRUE(log.Contains("leads outside the pages"));
  EXPECT_EQ(view->url, "pages/Test/odkazy.html");
  EXPECT_TRUE(view->History().empty());

  Click(ScreenOf(400, 50));
  ASSERT_TRUE(FramesUntil([this] { return !view->Loading(); }));
  EXPECT_EQ(view->url, "pages/Test/druha.html");
  EXPECT_EQ(view->Page()->title, "Druhá");
  ASSERT_EQ(view->History().size(), 1u);
  ASSERT_TRUE(view->backLink->gameObject().ActiveInHierarchy());
  EXPECT_EQ(view->backLink->gameObject().GetComponentInChildren<Engine::Text>()->GetText(), "Zpět");

  // Going back takes the entry off the history without adding the page being left, so the link
  // hides again.
  view->backLink->onClick.Invoke();
  ASSERT_TRUE(FramesUntil([this] { return !view->Loading(); }));
  EXPECT_EQ(view->url, "pages/Test/odkazy.html");
  EXPECT_TRUE(view->History().empty());
  EXPECT_FALSE(view->backLink->gameObject().ActiveInHierarchy());
}

TEST_F(DesktopHtmlContentTest, ABadPageGivesAShortMessageAndOneLogLine) {
  const fs::path pages = dir.Path() / "content/data/Content/pages/Test";
  TestSupport::WriteFile(pages / "prazdna.html", "");
  // Single-byte Czech text that is not valid UTF-8. A hex escape swallows all hex digits after it,
  // so take care that no letter from a to f follows one directly.
  TestSupport::WriteFile(pages / "latin2.html", "<p>P\xf8\xedli\xb9 \xbelu\xbbou\xe8k\xfd</p>");
  // 3 << 20 is 3145728 bytes of plain letters, so only the size can get this page refused.
  TestSupport::WriteFile(pages / "velka.html", std::string(3 << 20, 'x'));
  const struct {
    const char* page;
    std::string message;
  } cases[] = {
      {"pages/Test/chybi.html", DesktopHtmlContent::MissingPageText},
      {"pages/Test/prazdna.html", DesktopHtmlContent::BadPageText},
      {"pages/Test/latin2.html", DesktopHtmlContent::BadPageText},
      {"pages/Test/velka.html", DesktopHtmlContent::BadPageText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // A fresh capture for each case, while the view is reused and starts from the previous
    // failure.
    Engine::LogCapture log;
    Open(c.page);
    // Extra frames would expose a message that is logged again on every frame.
    Frames(3);
    EXPECT_EQ(Message(), c.message);
    EXPECT_FALSE(view->loader->ActiveInHierarchy());
    EXPECT_FALSE(view->Page());
    int lines = 0;
    // Adds 1 for each line that names the page; other log lines do not count.
    for (const Engine::LogLine& line : log.Lines()) lines += line.text.find(c.page) != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
  // A good page after a bad one hides the message.
  Open("pages/Games/pump.html");
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(view->Page());
}

TEST_F(DesktopHtmlContentTest, AResizeDrawsThePageAgainAtTheNewWidth) {
  Open("pages/Grid/frequency.html");
  // Lets the first fade finish, so the opacity is full before the resize.
  Frames(30);
  const int before = view->Page()->picture->Height();
  view->RectTransform()->SetSizeDelta({500, 600});
  view->Resized(500, 600);
  EXPECT_TRUE(view->Loading());
  // Unlike a first load, a redraw is under way with the loader hidden.
  EXPECT_FALSE(view->loader->ActiveInHierarchy());
  EXPECT_EQ(view->rawImage->Texture()->Width(), 800) << "the old picture stays meanwhile";
  ASSERT_TRUE(FramesUntil([this] { return !view->Loading(); }));
  EXPECT_EQ(view->Page()->picture->Width(), 500);
  EXPECT_GT(view->Page()->picture->Height(), before) << "a narrower page is taller";
  // Read as soon as loading ends, with no further frames, so a restarted fade would show up as
  // less than 1.
  EXPECT_EQ(Alpha(), 1) << "a redrawn page does not fade again";
}

}  // namespace
