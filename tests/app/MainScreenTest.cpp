/*
 * Tests the main screen of the running application: its menu column, the animated reveal of the
 * content panel, full screen, video entries with and without a network, scene history, titles and
 * diagnostics. A test first writes whatever content or server answer it needs, then calls Start
 * for a device, since the application reads these while starting. Clicks call the button's handler
 * directly, and time passes through counted frames of a sixtieth of a second. Opening an entry
 * goes from the button to the menu, then through the reveal to the content manager, which logs the
 * address it shows. Back closes an open menu first, then steps through the history, and quits when
 * neither is left.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/InternetChecker.h"
#include "app/content/ContentManager.h"
#include "app/content/HtmlContent.h"
#include "app/content/TextContent.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuAnimatedContent.h"
#include "app/menu/MenuButton.h"
#include "app/popups/Popup.h"
#include "app/screens/BottomInfoPanel.h"
#include "app/screens/MainScreen.h"
#include "app/screens/NavigationPanel.h"
#include "app/screens/NavigationPanelButton.h"
#include "app/screens/SectionTitle.h"
#include "platform/engine/Log.h"
#include "platform/math/ColorUtils.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/app/AppContent.h"

using Engine::LogCapture;
using Engine::Vector2;
using Game::MainScreen;
using Game::Menu;
using Game::MenuButton;

namespace AppTests {

// The helpers look the screen up anew on each call, so they stay valid after a scene load.
// Pointers a test has stored itself do not have that protection.
class MainScreenTest : public AppContentTest {
 protected:
  static MainScreen* Screen() { return MainScreen::Current(); }
  static Menu* TheMenu() { return Screen()->menu.Get(); }
  // at() throws for an index outside the menu, so a wrong button count ends the test with an error
  // and not with a stray read.
  static MenuButton* Button(int i) { return TheMenu()->MenuButtons().at(static_cast<std::size_t>(i)).Get(); }
  static void Click(int i) { Button(i)->IconClickHandler(); }
  static Engine::RectTransform* Reveal() { return Engine::RectTransformOf(*TheMenu()->menuAnimatedContent); }
  static Game::ContentManager* Panel() { return TheMenu()->contentManager.Get(); }
  // Colours are compared as hex text, which hides rounding in the float channels and matches the
  // way the configuration writes them.
  static std::string Hex(const Engine::Color& c) { return Engine::ColorToHex(c); }
  static float LabelX(int i) { return Button(i)->labelRt->AnchoredPosition().x; }
};

// A broken material and a content template for a build that lacks its component type each
// cost only their own field: the main screen, its menu and the other content still load.
TEST_F(MainScreenTest, ABrokenMaterialOrContentTemplateLeavesTheMainScreenStanding) {
  // 1e400 is beyond the range of a double, so this material cannot be read as a colour.
  dir.Write("content/resources/Materials/Beton.json", R"({"color": [1, 1e400, 0]})");
  dir.Write("content/resources/Templates/Content/WebGLHtmlContent.json",
            R"({"name": "WebGLHtmlContent", "components": [{"type": "OnlyInTheBrowser"}]})");
  Engine::LogCapture log;
  Start(DesktopPc);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(TheMenu()->MenuButtons().size(), 6u);
  EXPECT_TRUE(Screen()->logo->ActiveSelf());
  // The broken file is reported once, however many objects use the material.
  EXPECT_EQ(log.Count("Beton.json"), 1) << ::testing::PrintToString(log.Texts());
  // The template leaves two messages: one for the unknown component type when it is loaded, and
  // one for the field that refers to it and stays empty.
  EXPECT_EQ(log.Count("WebGLHtmlContent.json: unknown component type 'OnlyInTheBrowser'"), 1);
  EXPECT_EQ(log.Count("reference 'template Templates/Content/WebGLHtmlContent' does not resolve"), 1);
  Click(0);  // "O aplikaci": the desktop's page view still opens
  Seconds(3);
  ASSERT_NE(Panel()->CurrentContent(), nullptr);
  EXPECT_EQ(Panel()->CurrentContent()->gameObject().Name(), "DesktopHtmlContent");
}

TEST_F(MainScreenTest, TheMainMenuIsAColumnOfButtonsFromTheContentMapping) {
  Start(Tablet);
  MainScreen* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->sectionTitle->Text(), "Cesta elektřiny");
  EXPECT_TRUE(screen->sectionTitle->gameObject().ActiveSelf());
  auto* badgeText = Engine::RectTransformOf(*screen->sectionTitle->titleText);
  // The badge is as wide as its text plus 30 units, and the text takes its preferred width, so a
  // longer title widens the badge instead of being cut.
  EXPECT_FLOAT_EQ(Engine::RectTransformOf(*screen->sectionTitle)->Width(), badgeText->Width() + 30);
  EXPECT_FLOAT_EQ(badgeText->Width(), Engine::LayoutUtility::GetPreferredWidth(*badgeText));
  EXPECT_TRUE(screen->bottomInfoPanel->gameObject().ActiveSelf());
  EXPECT_TRUE(screen->bottomInfoPanel->infoText->GetText().starts_with("Elektřina putuje"));
  EXPECT_FALSE(screen->bottomInfoPanel->closeButton->ActiveSelf());
  EXPECT_FALSE(screen->backButton->ActiveSelf());  // the main menu has no way back
  EXPECT_FALSE(screen->backButtonPhone->ActiveSelf());
  EXPECT_TRUE(screen->logo->ActiveSelf());
  EXPECT_TRUE(screen->navigationPanel->ActiveSelf());

  Menu* menu = TheMenu();
  EXPECT_TRUE(menu->gameObject().ActiveSelf());
  EXPECT_EQ(menu->CurrentContentId(), "MainMenu");
  ASSERT_EQ(menu->MenuButtons().size(), 6u);
  // Six buttons of 48 units with five gaps of 2 make 298 units. A button and its gap take 50,
  // which gives the positions checked below: button 5 sits at -250.
  EXPECT_EQ(menu->buttonsContainerRt->Size(), Vector2(273, 6 * 48 + 5 * 2));
  const char* labels[] = {"O aplikaci", "Ovládání", "O výstavě", "Fotogalerie", "Zajímavosti", "Video"};
  for (int i = 0; i < 6; ++i) {
    MenuButton* button = Button(i);
    EXPECT_EQ(button->gameObject().Name(), "MenuButton");
    EXPECT_TRUE(button->gameObject().ActiveSelf());
    EXPECT_EQ(button->transform().Parent(), menu->buttonsContainerRt.Get());
    EXPECT_EQ(Engine::RectTransformOf(*button)->AnchoredPosition(), Vector2(0, -50.0f * i));
    EXPECT_EQ(button->labelText->GetText(), labels[i]);
    EXPECT_FALSE(button->LabelOpened());
    EXPECT_FALSE(button->labelContainer->ActiveSelf());
    // A closed label is pushed 225 units to the left and its container is switched off; an open
    // one rests at 0.
    EXPECT_EQ(LabelX(i), -225);
    EXPECT_FALSE(button->Selected());
  }
  EXPECT_EQ(Button(0)->iconImage->SpritePath(), "Icons/Menu/About");
  // Button 0 and button 5 differ in colour, so the label colour comes from the entry and not from
  // the shared template.
  EXPECT_EQ(Hex(Button(0)->labelImage->GetColor()), "3F6E8C");
  EXPECT_EQ(Hex(Button(5)->labelImage->GetColor()), "B8482E");
  EXPECT_EQ(Hex(Button(0)->labelText->GetColor()), "FFFFFF");
  EXPECT_FALSE(Menu::MenuOpened());
}

TEST_F(MainScreenTest, APressRevealsThePanelAndShowsTheContentAfterOnePointOneSeconds) {
  Start(Tablet);
  LogCapture log;
  // The expectations up to the next Frames call hold at once, in the click itself: title and
  // description go, the back button comes and the selected colours are set. Just the reveal and
  // the labels take time.
  Click(2);
  MainScreen* screen = Screen();
  EXPECT_TRUE(Menu::MenuOpened());
  EXPECT_TRUE(TheMenu()->Opened());
  EXPECT_TRUE(screen->backButton->ActiveSelf());
  EXPECT_FALSE(screen->sectionTitle->gameObject().ActiveSelf());
  EXPECT_FALSE(screen->bottomInfoPanel->gameObject().ActiveSelf());
  EXPECT_TRUE(Button(2)->Selected());
  EXPECT_EQ(Hex(Button(2)->labelImage->GetColor()), "FDEECF");
  EXPECT_EQ(Hex(Button(2)->labelText->GetColor()), "483733");
  EXPECT_FALSE(Button(0)->Selected());
  EXPECT_TRUE(Reveal()->gameObject().ActiveSelf());
  // The reveal starts at the pressed button: x is the width of the column, y is that of button 2,
  // 2 * -50, and the size is one button high and has no width.
  EXPECT_EQ(Reveal()->AnchoredPosition(), Vector2(273, -100));
  EXPECT_EQ(Reveal()->Size(), Vector2(0, 48));

  // That gives 783 by 596 units, the space right of the column and under the bar.
  const float width = 1056 - 273, height = 660 - 64;  // the menu below the top bar, in units
  // 17 frames are 0.283 s, just short of the wait; the next frame reaches 0.3 s and brings the
  // chosen label out.
  Frames(17);  // the reveal waits 0.3 s
  EXPECT_EQ(Reveal()->Size().x, 0);
  EXPECT_LT(LabelX(2), 0);
  Frames(1);
  EXPECT_EQ(LabelX(2), 0);  // the chosen label is out after 0.3 s
  // The delay grows by 0.1 s for each button of distance from the pressed one.
  EXPECT_LT(LabelX(0), 0);  // two buttons away it takes 0.2 s longer
  Frames(32);  // 0.83 s: the width phase is over
  // The width grows from 0.3 s to 0.8 s and the height from then to 1.1 s. After 50 frames, 0.83
  // s, the width is complete while height and position are still moving.
  EXPECT_FLOAT_EQ(Reveal()->Size().x, width);
  EXPECT_LT(Reveal()->Size().y, height);
  EXPECT_GT(Reveal()->AnchoredPosition().y, -100);
  EXPECT_EQ(LabelX(0), 0);
  // The content is not loaded while the panel is still being revealed; the two checks that follow
  // stand on either side of 1.1 s.
  EXPECT_FALSE(log.Contains("Content Manager URL"));
  Frames(15);  // 1.08 s
  EXPECT_EQ(Panel()->CurrentContent(), nullptr);
  Frames(2);  // 1.12 s
  // The animated shape is switched off once the real panel stands in its place, but keeps its
  // final size, from which the collapse starts later.
  EXPECT_FALSE(Reveal()->gameObject().ActiveSelf());
  EXPECT_EQ(Reveal()->Size(), Vector2(width, height));
  EXPECT_EQ(Reveal()->AnchoredPosition(), Vector2(273, 0));
  EXPECT_TRUE(Panel()->gameObject().ActiveSelf());
  EXPECT_NE(dynamic_cast<Game::HtmlContent*>(Panel()->CurrentContent()), nullptr);
  EXPECT_TRUE(log.Contains("Content Manager URL: pages/VESK_About/about_mobile.html"));

  App()->Back();  // closes the panel at once and collapses the reveal
  EXPECT_FALSE(Menu::MenuOpened());
  EXPECT_FALSE(TheMenu()->Opened());
  EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
  EXPECT_FALSE(screen->backButton->ActiveSelf());  // back to its earlier state
  EXPECT_TRUE(screen->sectionTitle->gameObject().ActiveSelf());
  // Closing brings the title back, not the description: that waits for the camera to settle.
  EXPECT_FALSE(screen->bottomInfoPanel->gameObject().ActiveSelf());
  // The reveal is back at full size in the same call, so the collapse begins where the closed
  // panel was.
  EXPECT_EQ(Reveal()->AnchoredPosition(), Vector2(273, 0));
  EXPECT_EQ(Reveal()->Size(), Vector2(width, height));
  // 19 frames are 0.317 s, so height and y are back at the button's while the width has begun to
  // shrink.
  Frames(19);  // the height phase runs backwards in 0.3 s
  EXPECT_EQ(Reveal()->Size().y, 48);
  EXPECT_EQ(Reveal()->AnchoredPosition().y, -100);
  EXPECT_LT(Reveal()->Size().x, width);
  // 47 frames since Back are 0.783 s, just short of the 0.8 s the collapse takes. Two more pass it
  // and the reveal disappears.
  Frames(28);  // 0.78 s: the labels wait for the collapse
  EXPECT_EQ(LabelX(2), 0);
  Frames(2);
  EXPECT_FALSE(Reveal()->gameObject().ActiveSelf());
  // The chosen label needs 0.3 s after the collapse and is in by 1.1 s. Label 0, two buttons away,
  // takes 0.2 s more and is therefore caught halfway here.
  Frames(20);  // 1.15 s: the chosen label is back
  EXPECT_EQ(LabelX(2), -225);
  EXPECT_FALSE(Button(2)->labelContainer->ActiveSelf());
  EXPECT_LT(LabelX(0), 0);
  EXPECT_GT(LabelX(0), -225);
  Frames(20);
  EXPECT_FALSE(Button(0)->labelContainer->ActiveSelf());
  EXPECT_TRUE(Button(2)->Selected());  // keeps its colours

  EXPECT_FALSE(world->QuitRequested());
  // The first Back was used up by closing the menu. This one finds neither an open menu nor an
  // earlier scene.
  App()->Back();  // nothing open, no history: quit
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(MainScreenTest, AnotherButtonWhileOpenSwitchesTheContentWithoutTheReveal) {
  Start(Tablet);
  Click(0);
  // 70 frames are 1.17 s, just past the 1.1 s of the reveal. The other tests use the same count
  // for an opened panel.
  Frames(70);
  LogCapture log;
  Click(4);  // a content class
  // With the panel already open the new content is there in the same call, without another wait.
  EXPECT_FALSE(Reveal()->gameObject().ActiveSelf());
  auto* text = dynamic_cast<Game::TextContent*>(Panel()->CurrentContent());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->titleText->GetText(), "Zajímavosti o elektřině");
  EXPECT_TRUE(text->text->GetText().starts_with("Elektrická síť v Evropě pracuje s frekvencí 50 Hz."));
  EXPECT_TRUE(Button(4)->Selected());
  EXPECT_FALSE(Button(0)->Selected());
  EXPECT_EQ(TheMenu()->SelectedIndex(), 4);

  Click(3);
  EXPECT_TRUE(log.Contains("Content Manager URL: pages/Gallery/fotogalerie.html"));
  // A type that no button has leaves the selection and the content as they were.
  TheMenu()->MenuButtonClicked("NoSuchButton");  // ignored
  EXPECT_EQ(TheMenu()->SelectedIndex(), 3);
}

TEST_F(MainScreenTest, BackDuringTheRevealCancelsTheContent) {
  Start(Tablet);
  LogCapture log;
  Click(1);
  // Half a second is inside the width phase, before any content has been asked for.
  Frames(30);
  App()->Back();
  // 1.5 s more lies well beyond the moment the content would have appeared, so a load that was
  // merely pending and not cancelled would show up in the log.
  Frames(90);
  EXPECT_FALSE(log.Contains("Content Manager URL"));
  EXPECT_EQ(Panel()->CurrentContent(), nullptr);
  EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
  EXPECT_FALSE(world->QuitRequested());
}

TEST_F(MainScreenTest, FullScreenSurvivesClosingAndOtherEntries) {
  Start(Tablet);
  Click(0);
  Frames(70);
  Menu* menu = TheMenu();
  // The content panel is one object moved between two parents, so this pointer stays good through
  // both switches.
  Engine::RectTransform* panel = Panel()->RectTransform();
  menu->gameObject().SendMessage("SwitchFullscreenButtonHandler");
  EXPECT_TRUE(menu->Fullscreen());
  EXPECT_EQ(panel->Parent(), menu->fullscreenContainer.Get());
  EXPECT_EQ(panel->OffsetMin(), Vector2(0, 0));
  // Offsets of zero only mean filling the parent; it is the change of parent that makes the panel
  // larger.
  EXPECT_EQ(panel->OffsetMax(), Vector2(0, 0));
  EXPECT_EQ(menu->fullscreenIcon->SpritePath(), "Icons/UI/Minimize");
  // The content follows the panel, now the whole screen below the top bar, which keeps the
  // back button and the logo clear of the content.
  EXPECT_EQ(Panel()->CurrentContent()->RectTransform()->Size(), Vector2(1056, 660 - 64));

  // Closing keeps the mode: the menu still reports full screen, and the entry opened next goes
  // straight into the full-screen container.
  App()->Back();
  EXPECT_TRUE(menu->Fullscreen());
  Frames(60);
  Click(1);
  Frames(70);
  EXPECT_EQ(panel->Parent(), menu->fullscreenContainer.Get());
  EXPECT_EQ(Panel()->CurrentContent()->RectTransform()->Size(), Vector2(1056, 660 - 64));
  menu->SetFullscreen(true);  // the same value changes nothing
  // A toggle, so it leaves full screen only because the call above did not change the state.
  menu->SwitchFullscreenButtonHandler();
  EXPECT_EQ(panel->Parent(), menu->RectTransform());
  // The left offset leaves room for the column of buttons, 273 units wide; the content shrinks
  // with it to 783 by 596.
  EXPECT_EQ(panel->OffsetMin(), Vector2(273, 0));
  EXPECT_EQ(menu->fullscreenIcon->SpritePath(), "Icons/UI/Maximize");
  EXPECT_EQ(Panel()->CurrentContent()->RectTransform()->Size(), Vector2(1056 - 273, 660 - 64));
}

TEST_F(MainScreenTest, SectionMenusShowTheBackButtonAndAnEmptyIdReleasesTheMenu) {
  Start(Tablet);
  LogCapture log;
  MainScreen::SetContentId("Elektrarny");
  EXPECT_TRUE(log.Contains("Content ID: Elektrarny"));
  EXPECT_TRUE(Screen()->backButton->ActiveSelf());
  ASSERT_EQ(TheMenu()->MenuButtons().size(), 9u);
  EXPECT_EQ(Button(6)->iconImage->SpritePath(), "Icons/Menu/Sun");  // the entry's own icon
  EXPECT_EQ(Button(7)->labelText->GetText(), "Pokus: parní turbína");  // the entry's own title
  EXPECT_EQ(Hex(Button(8)->labelImage->GetColor()), "555B6E");  // the entry's own colour
  // This entry names a configuration file instead of a page, and the title and text checked below
  // come from that file.
  Click(0);  // a configuration file
  Frames(70);
  auto* text = dynamic_cast<Game::TextContent*>(Panel()->CurrentContent());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->titleText->GetText(), "Přehled zdrojů elektřiny");
  EXPECT_TRUE(text->text->GetText().starts_with("Elektřinu vyrábí mnoho druhů elektráren."));

  // Called with a content still open, so releasing the menu has to close the panel and clear the
  // static opened flag as well as remove the buttons.
  MainScreen::SetContentId("");
  EXPECT_FALSE(TheMenu()->gameObject().ActiveSelf());
  EXPECT_TRUE(TheMenu()->MenuButtons().empty());
  EXPECT_FALSE(Menu::MenuOpened());
  EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
}

TEST_F(MainScreenTest, ButtonsWithoutLocaleTextsShowTheKeyAndKeepTheTemplateColour) {
  // Written before Start, because the mapping is read while the application comes up. The three
  // entries cover a type without locale texts, one with nothing to show and one with an unreadable
  // colour.
  dir.Write("content/resources/Content/ContentMapping.xml", R"(<ContentMapping>
      <ContentMapping Id="Test" ButtonType="Neznamy" Url="pages/x.html"/>
      <ContentMapping Id="Test" ButtonType="Empty"/>
      <ContentMapping Id="Test" ButtonType="Bad" Color="xyz"/>
    </ContentMapping>)");
  Start(Tablet);
  MainScreen::SetContentId("Test");
  ASSERT_EQ(TheMenu()->MenuButtons().size(), 3u);
  // A missing text shows its key in brackets, so the gap is visible on the screen.
  EXPECT_EQ(Button(0)->labelText->GetText(), "[MenuButton.Label.Neznamy]");
  EXPECT_EQ(Hex(Button(0)->labelImage->GetColor()), "FDEECF");  // the template's
  // A colour that cannot be read counts as no colour: the template's stays and the button is still
  // made.
  EXPECT_EQ(Hex(Button(2)->labelImage->GetColor()), "FDEECF");
  EXPECT_EQ(Button(0)->iconImage->SpritePath(), "");  // no icon of that name
  Click(1);  // nothing to show: an empty panel
  Frames(70);
  EXPECT_TRUE(Panel()->gameObject().ActiveSelf());
  EXPECT_EQ(Panel()->CurrentContent(), nullptr);
}

// "Video" entries need the network: mobile devices ask the platform, desktops the connectivity
// checker.
TEST_F(MainScreenTest, VideoOfflineOnATabletClosesThePanelAndShowsThePopup) {
  // A changed copy, so the shared Tablet device keeps its network for the other tests.
  Device offline = Tablet;
  offline.reachability = Engine::NetworkReachability::NotReachable;
  Start(offline);
  Click(0);
  Frames(70);
  // The panel is open on another entry at this point, which shows that the refusal also closes
  // what was there before.
  Click(5);
  EXPECT_FALSE(TheMenu()->Opened());
  EXPECT_FALSE(Panel()->gameObject().ActiveSelf());
  Game::Popup* popup = Screen()->popup.Get();
  EXPECT_TRUE(popup->gameObject().ActiveSelf());
  EXPECT_EQ(popup->messageText->GetText(),
            "video se přehrává z internetu. připojte zařízení k síti a zkuste to znovu.");
  EXPECT_EQ(popup->buttonText->GetText(), "ZAVŘÍT");
  // On a mobile device the answer comes from the platform's reachability and no ping is sent.
  EXPECT_EQ(pings, 0);  // no checker on mobile devices
  EXPECT_EQ(Engine::FindObjectOfType<Game::InternetChecker>(), nullptr);
  popup->gameObject().SendMessage("CloseHandler");
  EXPECT_FALSE(popup->gameObject().ActiveSelf());

  // Changed while the application runs, and the next click already follows it, so the state is
  // read at the click and not remembered from the start.
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  LogCapture log;
  Click(5);
  // The refusal had closed the panel, so this click goes through the complete reveal before the
  // address is logged.
  Frames(70);
  EXPECT_TRUE(log.Contains("Content Manager URL: https://obsah.proud-energie.cz/video/cesta-elektriny.html"));
}

TEST_F(MainScreenTest, VideoOnADesktopFollowsTheLastConnectivityCheck) {
  // Set before Start, because the checker sends its first ping then.
  pingStatus = 404;  // offline at start
  Start(DesktopPc);
  auto* checker = Engine::FindObjectOfType<Game::InternetChecker>();
  ASSERT_NE(checker, nullptr);
  // A check at start, and one when the menu was built unless the first was still in flight.
  ASSERT_TRUE(FramesUntil([&] { return pings >= 1 && !checker->Running(); }));
  EXPECT_FALSE(Game::InternetChecker::internetAvailable());
  // One or two pings may have gone out by now, so the later count is compared with this number and
  // not with a fixed one.
  const int before = pings;
  Click(0);
  Frames(70);
  pingStatus = 200;
  // A click decides by the result of the last finished check, so the visitor is refused once
  // although the server already answers 200. The check started here makes the next click succeed.
  Click(5);  // the flag is still false: the popup, and a new check
  EXPECT_TRUE(TheMenu()->Opened());  // the desktop keeps the panel open
  EXPECT_TRUE(Screen()->popup->gameObject().ActiveSelf());
  EXPECT_TRUE(checker->Running());
  ASSERT_TRUE(FramesUntil([checker] { return !checker->Running(); }));
  EXPECT_TRUE(Game::InternetChecker::internetAvailable());
  // One more in total: opening entry 0 started no check, the video click started one.
  EXPECT_EQ(pings, before + 1);

  LogCapture log;
  Click(5);  // online: the content switches, and one more check starts
  EXPECT_TRUE(log.Contains("Content Manager URL: https://obsah.proud-energie.cz/video/cesta-elektriny.html"));
  EXPECT_TRUE(checker->Running());
}

TEST_F(MainScreenTest, ADesktopWithoutAnyServerCountsAsOffline) {
  // Nothing is expected to listen on this port, so the check ends without an answer. That has to
  // count the same as a refusing server.
  WriteServerUrl("http://127.0.0.1:1/");
  Start(DesktopPc);
  auto* checker = Engine::FindObjectOfType<Game::InternetChecker>();
  ASSERT_NE(checker, nullptr);
  ASSERT_TRUE(FramesUntil([checker] { return !checker->Running(); }));
  EXPECT_FALSE(Game::InternetChecker::internetAvailable());
  Click(5);
  EXPECT_TRUE(Screen()->popup->gameObject().ActiveSelf());
  // On a desktop the popup neither opens nor closes the menu, so it stays as it was before the
  // click.
  EXPECT_FALSE(TheMenu()->Opened());  // nothing was open
}

TEST_F(MainScreenTest, TheNavigationPanelGoesBackSeveralScenes) {
  for (const char* name : {"B", "C", "D"})
    dir.Write(std::string("content/scenes/") + name + ".json", R"({"objects": []})");
  Start(Tablet);
  App()->LoadScene("B", true, "");
  // Waits for the load to finish before the next one is asked for, so the scenes enter the history
  // one by one.
  Seconds(1);
  App()->LoadScene("C", true, "");
  Seconds(1);
  App()->LoadScene("D", true, "");
  Seconds(1);
  // The history holds the scenes left behind, oldest first. The current scene, D, is not in it.
  EXPECT_EQ(App()->ScenesHistory(), (std::vector<std::string>{"Krajina", "B", "C"}));
  auto* panel = Screen()->navigationPanel->GetComponent<Game::NavigationPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Scenes(), App()->ScenesHistory());
  const char* texts[] = {"Krajina", "[SceneName.B]", "[SceneName.C]", ""};
  // Four buttons stand ready for three entries; the unused one is inactive and has no text.
  // Separators stand between entries, so three entries need two.
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(panel->buttons[j]->gameObject().ActiveSelf(), j < 3) << j;
    EXPECT_EQ(panel->buttons[j]->Text(), texts[j]) << j;
  }
  EXPECT_TRUE(panel->separators[0]->ActiveSelf());
  EXPECT_TRUE(panel->separators[1]->ActiveSelf());
  EXPECT_FALSE(panel->separators[2]->ActiveSelf());
  // The button's row is laid out around its text.
  auto* row = Engine::RectTransformOf(*panel->buttons[0]);
  // 12 units are added to the width of the text.
  EXPECT_FLOAT_EQ(row->Width(), Engine::RectTransformOf(*panel->buttons[0]->text)->Width() + 12);

  // The argument arrives as text and is taken as an index counted from zero: "1" is B. The history
  // is cut to what came before B, so C, D and B itself are not in it.
  panel->gameObject().SendMessage("ButtonClickHandler", std::string("1"));
  EXPECT_EQ(App()->ScenesHistory(), (std::vector<std::string>{"Krajina"}));
  EXPECT_EQ(App()->CurrentSceneName(), "B");
  // An index past the end is ignored and the scene stays.
  panel->ButtonClickHandler(7);  // outside the list
  EXPECT_EQ(App()->CurrentSceneName(), "B");
  Seconds(1);
  // Fetched again, because the scene change may have replaced the screen the old pointer belonged
  // to.
  panel = Screen()->navigationPanel->GetComponent<Game::NavigationPanel>();
  EXPECT_EQ(panel->Scenes(), (std::vector<std::string>{"Krajina"}));
  EXPECT_FALSE(panel->separators[0]->ActiveSelf());
}

// Back steps through the history one scene at a time: each step loads the scene before it
// and leaves the rest of the history; with the history empty Back quits.
TEST_F(MainScreenTest, BackGoesThroughSeveralScenesOneAtATime) {
  // Each scene carries one object named after it, such as InB, so the objects in the world show
  // which scene is really loaded.
  for (const char* name : {"B", "C", "D"})
    dir.Write(std::string("content/scenes/") + name + ".json",
              std::string(R"({"objects": [{"name": "In)") + name + R"("}]})");
  Start(Tablet);
  for (const char* name : {"B", "C", "D"}) {
    App()->LoadScene(name, true, "");
    Seconds(1);
  }
  ASSERT_NE(world->Find("InD"), nullptr);
  // For each Back: the scene it leads to, an object that proves the scene is loaded, and the
  // history left over. From D the steps are C, B and then the landscape with an empty history.
  const struct {
    const char* scene;
    const char* marker;
    std::vector<std::string> history;
  } steps[] = {{"C", "InC", {"Krajina", "B"}}, {"B", "InB", {"Krajina"}}, {"Krajina", "Krajina", {}}};
  for (const auto& step : steps) {
    App()->Back();
    // History and scene name change in the call itself; the world follows within the second that
    // is waited below.
    EXPECT_EQ(App()->ScenesHistory(), step.history) << step.scene;
    EXPECT_EQ(App()->CurrentSceneName(), step.scene);
    Seconds(1);
    ASSERT_NE(world->ActiveScene(), nullptr);
    EXPECT_EQ(world->ActiveScene()->name, step.scene);
    EXPECT_NE(world->Find(step.marker), nullptr) << step.scene;
    // The markers of the other scenes must be gone, or the old scene would have stayed loaded
    // beside the new one.
    for (const char* gone : {"InB", "InC", "InD"})
      EXPECT_TRUE(std::string(gone) == step.marker || !world->Find(gone)) << gone << " in " << step.scene;
    EXPECT_FALSE(world->QuitRequested()) << step.scene;
  }
  LogCapture log;
  App()->Back();
  EXPECT_TRUE(log.Contains("Quit"));
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(MainScreenTest, InfoTextTitleAndDetailScene) {
  Start(Tablet);
  MainScreen* screen = Screen();
  MainScreen::ShowInfoText("Rozvodna 110/22 kV mění napětí.", true);
  EXPECT_TRUE(screen->bottomInfoPanel->gameObject().ActiveSelf());
  // The close button follows the second argument: shown with true here, while the description
  // shown at the start has none.
  EXPECT_TRUE(screen->bottomInfoPanel->closeButton->ActiveSelf());
  EXPECT_EQ(screen->bottomInfoPanel->infoText->GetText(), "Rozvodna 110/22 kV mění napětí.");
  screen->bottomInfoPanel->gameObject().SendMessage("CloseButtonClickHandler");
  EXPECT_FALSE(screen->bottomInfoPanel->gameObject().ActiveSelf());
  MainScreen::ShowInfoText("Text", false);
  MainScreen::ShowInfoText("", false);
  EXPECT_FALSE(screen->bottomInfoPanel->gameObject().ActiveSelf());

  MainScreen::SetTitle("");
  EXPECT_FALSE(screen->sectionTitle->gameObject().ActiveSelf());
  MainScreen::ShowTitle();  // no text: stays hidden
  EXPECT_FALSE(screen->sectionTitle->gameObject().ActiveSelf());
  // Setting a title shows it, and hiding it keeps the text, so ShowTitle below can bring it back
  // without being given one.
  MainScreen::SetTitle("Rozvodna");
  MainScreen::HideTitle();
  EXPECT_FALSE(screen->sectionTitle->gameObject().ActiveSelf());
  MainScreen::ShowTitle();
  EXPECT_TRUE(screen->sectionTitle->gameObject().ActiveSelf());

  // Switched on by hand, so the check below proves that the call hides the button and not that it
  // was hidden already.
  screen->detailButton->SetActive(true);
  MainScreen::SetDetailSceneName("");
  EXPECT_FALSE(screen->detailButton->ActiveSelf());
  screen->DetailButtonHandler();  // no detail scene: nothing
  EXPECT_EQ(App()->CurrentSceneName(), "Krajina");
  MainScreen::SetDetailSceneName("Krajina");  // a detail scene opens at once
  // The landscape is in the history straight after the call, so setting the name started the scene
  // without a press on the detail button.
  EXPECT_EQ(App()->ScenesHistory(), (std::vector<std::string>{"Krajina"}));
}

TEST_F(MainScreenTest, SixQuickClicksOnTheLogoOpenTheDiagnostics) {
  Start(DesktopPc);
  Engine::GameObject* logo = Screen()->logo.Get();
  // Found although it is inactive, as the check below shows, so the lookup by name does not depend
  // on the panel being open.
  Engine::Transform* panelTransform = Screen()->transform().Find("DebugPanel");
  ASSERT_NE(panelTransform, nullptr);
  Engine::GameObject* panel = &panelTransform->gameObject();
  EXPECT_FALSE(panel->ActiveSelf());
  for (int i = 0; i < 6; ++i) {
    logo->SendMessage("ClickHandler");
    // Six frames are 0.1 s between clicks, quick enough for the six to count as one gesture.
    Frames(6);
  }
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(Screen()->transform().Find("Fps")->gameObject().ActiveSelf());
  auto* aa = panel->transform().Find("AntiAliasing/Text")->gameObject().GetComponent<Engine::Text>();
  EXPECT_EQ(aa->GetText(), "off");
  // The message goes to the button's object, while the result is read from its child text: one
  // switch moves it from "off" to "2x".
  panel->transform().Find("AntiAliasing")->gameObject().SendMessage("Switch");
  EXPECT_EQ(aa->GetText(), "2x");
  // The choice arrives as text, and making it closes the panel.
  panel->SendMessage("DebugButtonClickHandler", std::string("4"));
  EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace AppTests
