// The main screen's templates on the three device classes: controls that must not cover each
// other, headings shown whole, and long texts that show they scroll.
#include <gtest/gtest.h>

#include "app/content/ContentManager.h"
#include "app/content/ScrollHint.h"
#include "app/content/TextContent.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuButton.h"
#include "app/menu/MenuPhone.h"
#include "app/screens/BottomInfoPanel.h"
#include "app/screens/MainScreen.h"
#include "platform/math/Rect.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "tests/app/AppContent.h"

using Game::MainScreen;

namespace AppTests {
namespace {

// The overview of power sources, a long text content, is the first entry of this menu.
constexpr const char* kTextMenu = "Elektrarny";
constexpr const char* kLongTitle = "Přečerpávací vodní elektrárna Dlouhé Stráně";

// Corners 0 and 2 are diagonal opposites, so they alone give the rectangle's minimum and maximum.
// That holds as long as the component isn't rotated. The overlap checks all measure through this
// function, so both sides share one coordinate space.
Engine::Rect ScreenRect(const Engine::Component& component) {
  Engine::Vector3 c[4];
  Engine::RectTransformOf(component)->GetWorldCorners(c);
  return Engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Every letter of the text is laid out: no line was dropped for want of room.
bool AllLettersShown(const Engine::Text& text) {
  std::size_t letters = 0, shown = 0;
  // Spaces are skipped in both counts, because a line break may swallow one without any letter
  // being lost.
  for (char32_t c : Engine::DecodeUtf8(text.GetText())) letters += c != U' ';
  for (const auto& glyph : text.Layout().glyphs) shown += glyph.codepoint != U' ';
  // An empty text fails here; otherwise 0 == 0 would pass as "all shown".
  return letters > 0 && letters == shown;
}

// The helpers read the current main screen without a null check, so a test must call Start with a
// device before using them.
class ScreenLayoutTest : public AppContentTest {
 protected:
  static MainScreen* Screen() { return MainScreen::Current(); }
  static Game::Menu* TheMenu() { return Screen()->menu.Get(); }
  // The button that holds the full-screen toggle's icon.
  static Engine::GameObject* FullscreenToggle() { return &TheMenu()->fullscreenIcon->transform().Parent()->gameObject(); }
  // Opens the overview text on a tablet or a desktop, in full screen when asked.
  Game::TextContent* OpenText(bool fullscreen) {
    // The content id comes first because it decides which buttons the menu holds. The at(0) call
    // throws if the menu is empty, which ends the test instead of reading past the list.
    MainScreen::SetContentId(kTextMenu);
    TheMenu()->MenuButtons().at(0)->IconClickHandler();
    Seconds(1.2f);
    TheMenu()->SetFullscreen(fullscreen);
    Frames(2);
    // The cast gives null when the open content is of another type, so callers assert the result
    // before using it.
    return dynamic_cast<Game::TextContent*>(TheMenu()->contentManager->CurrentContent());
  }
};

TEST_F(ScreenLayoutTest, FullScreenContentLeavesTheTopBarControlsClear) {
  // The phone is left out because OpenText goes through the wide menu, while the phone tests use
  // menuPhone.
  for (const Device& device : {Tablet, DesktopPc}) {
    SCOPED_TRACE(device.width);
    Start(device);
    Game::TextContent* content = OpenText(true);
    ASSERT_NE(content, nullptr);
    // Full screen and a visible back button are preconditions: without them the overlap checks
    // below could pass without testing this layout.
    ASSERT_TRUE(TheMenu()->Fullscreen());
    ASSERT_TRUE(Screen()->backButton->ActiveInHierarchy());
    const Engine::Rect heading = ScreenRect(*content->titleText);
    const Engine::Rect panel = ScreenRect(*content);
    // Each control is compared with the heading and with the whole panel, so a failure names the
    // control and what it covers.
    for (Engine::GameObject* control : {Screen()->backButton.Get(), Screen()->logo.Get(), FullscreenToggle()}) {
      ASSERT_NE(control, nullptr);
      const Engine::Rect area = ScreenRect(control->transform());
      EXPECT_FALSE(area.Overlaps(heading)) << control->Name() << " covers the heading";
      EXPECT_FALSE(area.Overlaps(panel)) << control->Name() << " covers the content";
    }
  }
}

TEST_F(ScreenLayoutTest, TheFullScreenToggleLeavesTheDescriptionClear) {
  for (const Device& device : {Tablet, DesktopPc}) {
    SCOPED_TRACE(device.width);
    Start(device);
    MainScreen::ShowInfoText("Elektřina putuje z elektráren přes rozvodny a vedení až do zásuvek v domech.", true);
    // Both the panel and the toggle must be showing, since a gap between hidden objects would
    // prove nothing.
    ASSERT_TRUE(Screen()->bottomInfoPanel->gameObject().ActiveInHierarchy());
    ASSERT_NE(FullscreenToggle(), nullptr);
    ASSERT_TRUE(FullscreenToggle()->ActiveInHierarchy());
    EXPECT_FALSE(ScreenRect(FullscreenToggle()->transform()).Overlaps(ScreenRect(*Screen()->bottomInfoPanel)));
  }
}

TEST_F(ScreenLayoutTest, APhoneTitleStaysBetweenTheBackAndMenuButtonsAndShowsWhole) {
  Start(Phone);
  MainScreen::SetContentId(kTextMenu);
  // The long title is set after the content id, then a frame runs so that the layout is measured
  // with this text.
  MainScreen::SetTitle(kLongTitle);
  Frames(1);
  const Engine::Text& title = *Screen()->sectionTitlePhone;
  ASSERT_TRUE(title.gameObject().ActiveInHierarchy());
  Engine::GameObject* toggle = Screen()->menuPhone->menuButton.Get();
  ASSERT_TRUE(toggle->ActiveInHierarchy());
  ASSERT_TRUE(Screen()->backButtonPhone->ActiveInHierarchy());
  const Engine::Rect area = ScreenRect(title);
  EXPECT_FALSE(area.Overlaps(ScreenRect(toggle->transform())));
  EXPECT_FALSE(area.Overlaps(ScreenRect(Screen()->backButtonPhone->transform())));
  EXPECT_TRUE(AllLettersShown(title)) << title.Layout().lines.size() << " lines";
  // The lines, centred on the title's box, stay within the 64-unit top bar.
  EXPECT_LE(title.PreferredHeight(), 64.0f);
}

TEST_F(ScreenLayoutTest, AContentHeadingShowsWholeOnAPhone) {
  Start(Phone);
  MainScreen::SetContentId(kTextMenu);
  Screen()->menuPhone->Open();
  // The phone's menu is opened first and the entry is chosen by its id, not by clicking a button
  // as OpenText does.
  Screen()->menuPhone->DisplayContent("Prehled");
  Frames(2);
  auto* content = dynamic_cast<Game::TextContent*>(Screen()->menuPhone->contentManager->CurrentContent());
  ASSERT_NE(content, nullptr);
  const Engine::Text& heading = *content->titleText;
  ASSERT_EQ(heading.GetText(), "Přehled zdrojů elektřiny");
  // Wrapping is required here: a heading that fitted on one line would not test whether later
  // lines get dropped.
  EXPECT_GE(heading.Layout().lines.size(), 2u) << "the phone is too narrow for one line";
  EXPECT_TRUE(AllLettersShown(heading));
  // The text below begins under the heading.
  const Engine::Rect scroll = ScreenRect(*content->text->transform().Parent());
  // The text's parent is measured rather than the text itself, whose own rectangle can be longer
  // than the visible area.
  EXPECT_FALSE(scroll.Overlaps(ScreenRect(heading)));
}

TEST_F(ScreenLayoutTest, ALongTextShowsThatItScrollsUntilItsEnd) {
  Start(Tablet);
  Game::TextContent* content = OpenText(false);
  ASSERT_NE(content, nullptr);
  auto* hint = content->GetComponent<Game::ScrollHint>();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->hint);
  Frames(1);
  EXPECT_TRUE(hint->hint->ActiveSelf()) << "the overview is longer than the panel";
  // Position 1 is the top of the text and 0 its end, so the hint must vanish here and return when
  // the position goes back to 1.
  hint->scrollRect->SetVerticalNormalizedPosition(0);  // scrolled to the end
  Frames(2);
  EXPECT_FALSE(hint->MoreBelow());
  EXPECT_FALSE(hint->hint->ActiveSelf());
  hint->scrollRect->SetVerticalNormalizedPosition(1);
  Frames(2);
  EXPECT_TRUE(hint->hint->ActiveSelf());

  // The view is at the top and the hint is showing at this point, so its disappearance can come
  // only from the shorter text, not from scrolling.
  content->text->SetText("Krátký text.");
  Frames(2);
  EXPECT_FALSE(hint->hint->ActiveSelf()) << "a text that fits does not scroll";
}

}  // namespace
}  // namespace AppTests
