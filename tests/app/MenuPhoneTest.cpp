/*
 * Checks the tiled menu that phones get, inside a started application. The tests start the app on
 * a phone device, work the toggle, the tiles or Back, or switch the content id, and then read what
 * is shown. Grid, toggle and content panel depend on each other: opening the grid hides the
 * toggle, while content opens over the grid without closing it. The helpers reach everything
 * through the current main screen, so Start has to come first.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/content/ContentManager.h"
#include "app/content/HtmlContent.h"
#include "app/content/MobileWebView.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuPhone.h"
#include "app/menu/MenuPhoneButton.h"
#include "app/popups/Popup.h"
#include "app/screens/BottomInfoPanel.h"
#include "app/screens/MainScreen.h"
#include "app/screens/SectionTitle.h"
#include "platform/engine/Log.h"
#include "platform/math/ColorUtils.h"
#include "platform/services/EmbeddedWebView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/app/AppContent.h"

using Game::MainScreen;
using Game::Menu;
using Game::MenuPhone;

namespace AppTests {

// Nothing is cached here: the helpers look their objects up from MainScreen::Current() on each
// call, so they follow a content change that replaces the tiles.
class MenuPhoneTest : public AppContentTest {
 protected:
  static MainScreen* Screen() { return MainScreen::Current(); }
  static MenuPhone* Grid() { return Screen()->menuPhone.Get(); }
  // at() turns a missing tile into an exception instead of an out-of-bounds read; a negative i
  // becomes a huge size_t and ends the same way.
  static Game::MenuPhoneButton* Tile(int i) { return Grid()->MenuButtons().at(static_cast<std::size_t>(i)).Get(); }
  static Game::ContentManager* Panel() { return Grid()->contentManager.Get(); }
  static Engine::GameObject* Toggle() { return Grid()->menuButton.Get(); }
  // The handler is found by its name at run time, so renaming the method still compiles but breaks
  // this press. The message goes to the screen's object, not the toggle's, and so arrives even
  // while the open grid hides the toggle.
  static void PressToggle() { Screen()->gameObject().SendMessage("MenuPhoneButtonHandler"); }
  static std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (const auto& tile : Grid()->MenuButtons()) out.push_back(tile->labelText->GetText());
    return out;
  }
};

TEST_F(MenuPhoneTest, PhonesShowATitleLineAndAMenuButtonInsteadOfTheColumn) {
  Start(Phone);
  ASSERT_TRUE(Game::App::Phone());
  MainScreen* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->sectionTitlePhone->GetText(), "Cesta elektřiny");
  EXPECT_TRUE(screen->sectionTitlePhone->gameObject().ActiveSelf());
  EXPECT_FALSE(screen->sectionTitle->gameObject().ActiveSelf());
  EXPECT_FALSE(screen->logo->ActiveSelf());
  EXPECT_FALSE(screen->navigationPanel->ActiveSelf());
  EXPECT_FALSE(screen->backButtonPhone->ActiveSelf());  // the main menu
  EXPECT_FALSE(screen->backButton->ActiveSelf());
  EXPECT_FALSE(screen->menu->gameObject().ActiveSelf());
  EXPECT_TRUE(Toggle()->ActiveSelf());
  EXPECT_FALSE(Grid()->gameObject().ActiveSelf());
  // The order matters beyond this test, since others pick tiles of this menu by index: 1 is
  // "Ovládání", 4 "Zajímavosti" and 5 "Video".
  EXPECT_EQ(Labels(),
            (std::vector<std::string>{"O aplikaci", "Ovládání", "O výstavě", "Fotogalerie", "Zajímavosti", "Video"}));
  EXPECT_EQ(Engine::ColorToHex(Tile(3)->background->GetColor()), "7B5B8F");
  EXPECT_EQ(Tile(0)->iconImage->SpritePath(), "Icons/Menu/About");
  EXPECT_EQ(Tile(0)->gameObject().Name(), "Tile");
  // The grid placed the tiles side by side.
  EXPECT_NE(Engine::RectTransformOf(*Tile(0))->AnchoredPosition(),
            Engine::RectTransformOf(*Tile(1))->AnchoredPosition());
}

// Each Back undoes one layer: the first closes the content, the second the grid, and the third,
// with nothing left open, requests the quit.
TEST_F(MenuPhoneTest, BackClosesTheContentFirstThenTheGridThenQuits) {
  Start(Phone);
  MainScreen* screen = Screen();
  PressToggle();
  EXPECT_TRUE(Grid()->Opened());
  EXPECT_TRUE(Grid()->gameObject().ActiveSelf());
  EXPECT_TRUE(Menu::MenuOpened());
  EXPECT_FALSE(Toggle()->ActiveSelf());
  EXPECT_TRUE(screen->backButtonPhone->ActiveSelf());
  EXPECT_FALSE(screen->bottomInfoPanel->gameObject().ActiveSelf());
  ASSERT_EQ(Grid()->MenuButtons().size(), 6u);

  // The capture has to exist before the click, because the URL is logged while the click is being
  // handled.
  Engine::LogCapture log;
  Tile(1)->gameObject().SendMessage("ClickHanlder");
  EXPECT_TRUE(Panel()->gameObject().ActiveSelf());
  EXPECT_NE(dynamic_cast<Game::HtmlContent*>(Panel()->CurrentContent()), nullptr);
  EXPECT_TRUE(log.Contains("Content Manager URL: pages/Help/controls.html"));  // a phone is no desktop
  // The web view is given some frames before it is inspected. Its address is the logged page with
  // the Android asset folder in front and ?phone=1 behind.
  Frames(30);
  ASSERT_NE(Game::MobileWebView::SharedWebView(), nullptr);
  EXPECT_EQ(Game::MobileWebView::SharedWebView()->Url(),
            "file:///android_asset/Content/pages/Help/controls.html?phone=1");
  EXPECT_TRUE(Grid()->Opened());  // the grid stays open under the content
  EXPECT_TRUE(Menu::MenuOpened());

  Game::App::Instance()->Back();
  EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
  EXPECT_EQ(Panel()->CurrentContent(), nullptr);
  EXPECT_TRUE(Grid()->gameObject().ActiveSelf());
  Game::App::Instance()->Back();
  EXPECT_FALSE(Grid()->Opened());
  EXPECT_FALSE(Grid()->gameObject().ActiveSelf());
  EXPECT_FALSE(Menu::MenuOpened());
  EXPECT_TRUE(Toggle()->ActiveSelf());
  EXPECT_FALSE(screen->backButtonPhone->ActiveSelf());  // as before the grid opened
  EXPECT_FALSE(world->QuitRequested());
  Game::App::Instance()->Back();
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(MenuPhoneTest, TheToggleClosesTheGridAndTheCloseButtonReturnsToIt) {
  Start(Phone);
  PressToggle();
  Tile(4)->ClickHanlder();
  EXPECT_NE(Panel()->CurrentContent(), nullptr);
  Grid()->gameObject().SendMessage("ContentManagerCloseButtonHandler");
  EXPECT_EQ(Panel()->CurrentContent(), nullptr);
  EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
  EXPECT_TRUE(Grid()->Opened());
  // The handler that opened the grid closes it when it is already open.
  PressToggle();
  EXPECT_FALSE(Grid()->Opened());
  EXPECT_TRUE(Toggle()->ActiveSelf());
}

TEST_F(MenuPhoneTest, PokusEntriesGetNoTileAndEmptyMenusNoToggle) {
  // Written before Start so that the app comes up with this mapping.
  dir.Write("content/resources/Content/ContentMapping.xml", R"(<ContentMapping>
      <ContentMapping Id="OnlyPokus" ButtonType="Pokus" Url="pages/Games/turbine.html"/>
      <ContentMapping Id="Odd" ButtonType="Neznamy" Url="pages/x.html"/>
    </ContentMapping>)");
  Start(Phone);
  EXPECT_FALSE(Toggle()->ActiveSelf());  // "MainMenu" has no entries in this mapping

  // An entry is enough to show the toggle, even one without a tile: this id has one entry and no
  // tiles.
  MainScreen::SetContentId("OnlyPokus");
  EXPECT_TRUE(Toggle()->ActiveSelf());
  EXPECT_TRUE(Screen()->backButtonPhone->ActiveSelf());
  EXPECT_TRUE(Grid()->MenuButtons().empty());
  PressToggle();
  EXPECT_TRUE(Grid()->Opened());
  EXPECT_TRUE(Grid()->MenuButtons().empty());  // an empty grid
  Grid()->DisplayContent("Pokus");  // the entry is still there for its button type
  EXPECT_TRUE(Panel()->gameObject().ActiveSelf());

  MainScreen::SetContentId("Odd");
  ASSERT_EQ(Grid()->MenuButtons().size(), 1u);
  // An unknown button type still gets a tile; its label falls back to the text key in square
  // brackets.
  EXPECT_EQ(Tile(0)->labelText->GetText(), "[MenuButton.Label.Neznamy]");
  EXPECT_EQ(Engine::ColorToHex(Tile(0)->background->GetColor()), "FDEECF");  // the template's
  Grid()->DisplayContent("Missing");  // no such entry: the panel shows, empty
  EXPECT_TRUE(Panel()->gameObject().ActiveSelf());
  EXPECT_EQ(Panel()->CurrentContent(), nullptr);
}

TEST_F(MenuPhoneTest, TheSectionMenuLeavesOutTheExperiment) {
  Start(Phone);
  MainScreen::SetContentId("Krajina");
  EXPECT_EQ(Labels(),
            (std::vector<std::string>{"Od elektrárny k zásuvce", "Přenosová soustava", "Proč vysoké napětí",
                                      "Trafostanice v obci", "Výroba a spotřeba", "Frekvence 50 Hz", "Video"}));
  // Adding the tiles a second time would give 14 here.
  MainScreen::SetContentId("Krajina");  // the same id keeps the tiles
  EXPECT_EQ(Grid()->MenuButtons().size(), 7u);
  MainScreen::SetContentId("");
  EXPECT_FALSE(Toggle()->ActiveSelf());
  EXPECT_TRUE(Grid()->MenuButtons().empty());
}

TEST_F(MenuPhoneTest, VideoOfflineShowsThePopupAndLeavesTheGridOpen) {
  // A copy, so that the Phone used by the other tests keeps its network state.
  Device offline = Phone;
  offline.reachability = Engine::NetworkReachability::NotReachable;
  Start(offline);
  PressToggle();
  Tile(5)->ClickHanlder();
  EXPECT_TRUE(Screen()->popup->gameObject().ActiveSelf());
  EXPECT_EQ(Screen()->popup->buttonText->GetText(), "ZAVŘÍT");
  EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
  EXPECT_TRUE(Grid()->Opened());
  // The unreachable state alone brings up the popup, with no ping counted.
  EXPECT_EQ(pings, 0);
}

}  // namespace AppTests
