// The application from the real content as an exhibit ("Kiosk" in its configuration, 20 idle
// seconds), run through frames on a fast clock: the countdown, the reset between visitors,
// the attract state, the operator's exit and what visitors can no longer do.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/App.h"
#include "app/controls/SceneDiagnostics.h"
#include "app/controls/TextSize.h"
#include "tests/app/AppContent.h"  // (the browser build leaves out suites with a loopback server)
#include "tests/app/KioskApp.h"
#include "app/kiosk/AttractTour.h"
#include "app/kiosk/KioskMode.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuButton.h"
#include "app/obb/ObbInstaller.h"
#include "app/popups/Popup.h"
#include "app/screens/MainScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/render/Cursor.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIModule.h"
#include "scene/CameraSetup.h"
#include "scene/FilterPanel.h"
#include "scene/LocationPointLabel.h"
#include "scene/SceneCameraControl.h"
#include "stagetools/core/Settings.h"
#include "stagetools/screens/ScreenManager.h"

namespace AppTests {

using Engine::KeyCode;
using Engine::LogCapture;
using Game::KioskMode;

// The key press starts the idle time. At 19 s there is no panel; 1.5 s more, six frames of a
// quarter second, crosses the 20 s limit and shows it with 15 s on the countdown. Five seconds
// later the text says 10.
TEST_F(KioskTest, TheCountdownComesAfterTheIdleTimeAndAnyInputDismissesIt) {
  LogCapture log;
  StartKiosk();
  ASSERT_TRUE(Game::App::Kiosk());
  EXPECT_TRUE(Engine::Display::FullScreen());
  EXPECT_TRUE(log.Contains("Kiosk: on, idle time 20 s"));
  PressKey(KeyCode::Space);
  Fast(IdleSeconds - 1);
  EXPECT_FALSE(PanelShown());
  Fast(1.5f);
  ASSERT_TRUE(PanelShown());
  EXPECT_TRUE(log.Contains("Kiosk: idle"));
  EXPECT_EQ(Kiosk().countdownText->GetText(),
            "Pokud se nikdo nedotkne obrazovky, aplikace se za 15 s vrátí na začátek.");
  Fast(5);
  EXPECT_EQ(Kiosk().countdownText->GetText(),
            "Pokud se nikdo nedotkne obrazovky, aplikace se za 10 s vrátí na začátek.");

  // A key, a touch, a mouse movement and the panel's button each end the question.
  const auto ask = [&] {
    // One second past the idle limit shows the panel and stays well short of the countdown's end.
    // A failed ASSERT in here leaves the lambda, not the test.
    Fast(IdleSeconds + 1);
    ASSERT_TRUE(PanelShown());
  };
  // Answers the panel still open from the countdown above, so ask is first needed for the touch.
  PressKey(KeyCode::Space);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Kiosk().CurrentState(), KioskMode::State::Browsing);
  ask();
  world->input().TouchBegin(0, {300, 300});
  Frames(1);
  world->input().TouchEnd(0, {300, 300});
  Frames(1);
  EXPECT_FALSE(PanelShown());
  ask();
  world->input().PointerMove({500, 420});
  Frames(1);
  EXPECT_FALSE(PanelShown());
  ask();
  // Calls the handler by name, without a pointer event that could itself count as input.
  Kiosk().gameObject().SendMessage("ContinueHandler");
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(log.Contains("Kiosk: reset"));
  EXPECT_EQ(Game::App::Instance()->CurrentSceneName(), "Krajina");
}

TEST_F(KioskTest, TheEndOfTheCountdownResetsTheVisitAndTheAttractStateRunsUntilInput) {
  StartKiosk();
  Game::App* app = App();
  // A stored value that does not belong to the visit; it is read again after the reset to show
  // that the settings are not wiped as a whole.
  StageTools::Core::Settings::SetInt(Game::ObbInstaller::InstalledVersionKey, 100);
  // A visitor: a deeper history, the larger text, a content panel, a popup and the filter flag.
  app->LoadScene("Krajina", true, "");
  Seconds(2);
  // Loading the same scene again still adds a history entry, which gives the reset something to
  // clear.
  ASSERT_EQ(app->ScenesHistory().size(), 1u);
  Game::TextSize::SetPercent(150);
  Game::MainScreen* screen = Game::MainScreen::Current();
  ASSERT_NE(screen, nullptr);
  Game::Menu* menu = screen->menu.Get();
  menu->MenuButtonClicked(menu->MenuButtons().front()->ButtonType());
  Seconds(2);
  ASSERT_TRUE(menu->Opened());
  screen->popup->Open("Zpráva", "OK", nullptr);
  // The flag is static and so does not vanish with the scene's objects; the reset has to clear it
  // itself.
  Game::FilterPanel::FilterPanelOpened() = true;

  // Captured from here, so the single "Kiosk: reset" counted at the end covers the countdown and
  // the whole attract phase.
  LogCapture log;
  IdleThroughTheCountdown();
  EXPECT_TRUE(log.Contains("Kiosk: reset"));
  EXPECT_TRUE(log.Contains("Kiosk: attract"));
  EXPECT_EQ(app->CurrentSceneName(), "Krajina");
  EXPECT_TRUE(app->ScenesHistory().empty());
  EXPECT_FALSE(Game::Menu::MenuOpened());
  EXPECT_FALSE(Game::FilterPanel::FilterPanelOpened());
  // Asked for again instead of reusing screen and menu, because the reset loads the scene anew.
  Game::MainScreen* fresh = Game::MainScreen::Current();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->menu->Opened());
  EXPECT_FALSE(fresh->popup->gameObject().ActiveSelf());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Game::TextSize::Percent(), 100);
  EXPECT_FLOAT_EQ(Engine::UIModule::Current().TextScale(), 1);
  EXPECT_EQ(StageTools::Core::Settings::GetInt(Game::ObbInstaller::InstalledVersionKey), 100)
      << "installed content stays";

  // Attract: the camera tours the overview's setups under the invitation for as long as nobody
  // comes, without asking again and without opening a detail scene or a game.
  EXPECT_EQ(Kiosk().CurrentState(), KioskMode::State::Attract);
  EXPECT_TRUE(InvitationShown());
  Engine::Ref<Game::SceneCameraControl> camera = Engine::FindObjectOfType<Game::SceneCameraControl>();
  ASSERT_NE(camera, nullptr);
  std::set<const Game::CameraSetup*> shown;
  // Twelve halves make six stop times. Part of that goes on flights between the setups, so four
  // stops are asked for below, not six.
  for (int i = 0; i < 12; ++i) {
    Fast(Game::AttractTour::StopSeconds / 2);
    ASSERT_NE(camera, nullptr) << "the scene stays";
    shown.insert(camera->CurrentCameraSetup());
    // A label may be inactive while the camera flies; at rest it has to be showing.
    for (const Game::LocationPointLabel* label : Engine::FindObjectsOfType<Game::LocationPointLabel>())
      EXPECT_TRUE(label->gameObject().ActiveInHierarchy() || camera->Flying());
  }
  EXPECT_GE(Kiosk().Tour().StopsVisited(), 4);
  // The set holds a setup once however often the tour returns to it, so this bound is lower than
  // the one for the stops.
  EXPECT_GE(shown.size(), 3u);
  for (const Game::CameraSetup* setup : shown) {
    EXPECT_TRUE(setup->detailSceneName.empty()) << setup->title;
    EXPECT_TRUE(setup->gameName.empty()) << setup->title;
  }
  EXPECT_EQ(app->CurrentSceneName(), "Krajina");
  EXPECT_TRUE(app->ScenesHistory().empty());
  EXPECT_TRUE(InvitationShown());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(log.Count("Kiosk: reset"), 1);
  Tap({640, 300});
  EXPECT_FALSE(InvitationShown());
  EXPECT_EQ(Kiosk().CurrentState(), KioskMode::State::Browsing);
  EXPECT_TRUE(log.Contains("Kiosk: visitor"));
  // 18 s after the tap is still under the limit of 20 s. Had the clock not restarted, the panel
  // would be up.
  Fast(IdleSeconds - 2);
  EXPECT_FALSE(PanelShown()) << "the idle time starts again";
}

TEST_F(KioskTest, VisitorsCannotLeaveButTheOperatorCan) {
  struct Case {
    bool kiosk;
    bool quits;
  };
  // Start runs once for each case, and the configuration is written before it because the
  // application takes the mode from there. Escape quits outside the kiosk and does nothing inside
  // it.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    WriteConfigEntry("Kiosk", c.kiosk ? "true" : "false");
    Start(DesktopPc);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(world->QuitRequested(), c.quits) << "kiosk " << c.kiosk;
  }

  LogCapture log;
  StartKiosk();
  // Both modifiers stay down for the rest of the test, as no key-up follows. A with them does
  // nothing, so the exit needs Q and not just any key with the two held.
  world->input().KeyDown(KeyCode::LeftControl);
  world->input().KeyDown(KeyCode::LeftShift);
  Frames(1);
  PressKey(KeyCode::A);
  EXPECT_FALSE(world->QuitRequested());
  PressKey(KeyCode::Q);
  EXPECT_TRUE(world->QuitRequested());
  EXPECT_TRUE(log.Contains("Kiosk: operator exit"));
}

TEST_F(KioskTest, ALongPressOnTheLogoAsksForTheConfiguredPin) {
  // The tablet makes Tap and LongPress send touches instead of mouse events.
  StartKiosk(Tablet, "2468");
  Game::PinPanel* pin = Kiosk().pinPanel.Get();
  ASSERT_NE(pin, nullptr);
  const Engine::Vector2 logo = LogoCentre();
  // A short press and six quick clicks (the diagnostics' gesture) open nothing.
  for (int i = 0; i < 6; ++i) Tap(logo);
  EXPECT_FALSE(pin->Opened());
  const auto* debug = Engine::FindObjectOfType<Game::DebugButton>();
  ASSERT_NE(debug, nullptr);
  EXPECT_FALSE(debug->debugPanel->gameObject().ActiveSelf()) << "no diagnostics on a kiosk";

  LongPress(logo);
  ASSERT_TRUE(pin->Opened());
  // Three digits make a wrong entry; the panel shows a dot for each instead of the digit.
  for (const char* d : {"1", "2", "3"}) pin->gameObject().SendMessage("DigitHandler", std::string(d));
  EXPECT_EQ(pin->entryText->GetText(), "●●●");
  pin->gameObject().SendMessage("ConfirmHandler");
  EXPECT_FALSE(world->QuitRequested());
  EXPECT_EQ(pin->messageText->GetText(), "Nesprávný PIN");
  // A refused PIN empties the entry, so the digits typed next do not follow on from "123".
  EXPECT_EQ(pin->Entry(), "");
  // Five digits give "24689" and Erase takes the last one off, leaving "2468". Nothing is
  // confirmed by reaching four digits; it takes the Confirm call.
  for (const char* d : {"2", "4", "6", "8", "9"}) pin->Digit(d);
  pin->Erase();
  pin->Confirm();
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(KioskTest, WithoutAPinTheLogoOpensNothingAndTheCursorHidesWhenTheMouseRests) {
  LogCapture log;
  StartKiosk();
  LongPress(LogoCentre());
  EXPECT_FALSE(Kiosk().pinPanel->Opened());
  EXPECT_TRUE(log.Contains("Kiosk: no KioskPin is configured"));

  // The mouse last moved or clicked for the long press, so this wait of 0.1 s over the limit
  // counts from there. One movement brings the cursor back within a frame.
  Seconds(KioskMode::CursorHideSeconds + 0.1f);
  EXPECT_FALSE(Engine::Cursor::Visible());
  world->input().PointerMove({100, 100});
  Frames(1);
  EXPECT_TRUE(Engine::Cursor::Visible());
}

TEST_F(KioskTest, OutsideAKioskNothingWatchesTheVisitor) {
  Start(DesktopPc);
  EXPECT_FALSE(Game::App::Kiosk());
  // Ten times the idle time of the other tests, far beyond idle time and countdown together. The
  // KioskMode object exists here too, but is not enabled.
  Fast(200);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(InvitationShown());
  EXPECT_FALSE(Kiosk().Enabled());
  EXPECT_TRUE(Engine::Cursor::Visible());
}

}  // namespace AppTests
