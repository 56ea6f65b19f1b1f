/*
 * Runs an unattended exhibit as a state machine that Update advances once a frame. Browsing
 * collects idle time until Ask() shows the panel; Asking counts down and ends in Continue() on
 * input or in Reset() at zero; Attract runs the tour until input returns it to Browsing. The
 * cursor and the operator's exit are served before the state is looked at, so they work in all
 * three states.
 */
#include "app/kiosk/KioskMode.h"

#include <cmath>
#include <string>

#include "app/App.h"
#include "app/kiosk/AttractTour.h"
#include "app/kiosk/OperatorExit.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Cursor.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Config.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::KioskMode, "KioskMode")

void KioskMode::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("idlePanel", &KioskMode::idlePanel);
  f.Add("countdownText", &KioskMode::countdownText);
  f.Add("invitation", &KioskMode::invitation);
  f.Add("pinPanel", &KioskMode::pinPanel);
}

KioskMode::KioskMode() : tour(std::make_unique<AttractTour>()) {
  OnMessage("ContinueHandler", [this](const std::any&) { Continue(); });
}

// Defined here, where AttractTour and OperatorExit are complete types, as the unique_ptr members
// need for deleting them.
KioskMode::~KioskMode() = default;

void KioskMode::Start() {
  if (idlePanel) idlePanel->SetActive(false);
  if (invitation) invitation->SetActive(false);
  if (pinPanel) pinPanel->gameObject().SetActive(false);
  if (!App::Kiosk()) {
    // Update uses operatorExit without a check, and it is created only past this return, so the
    // component has to be disabled here.
    SetEnabled(false);
    return;
  }
  const float configured = StageTools::Core::Config::GetFloat(IdleSecondsKey);
  idleSeconds = configured > 0 ? configured : DefaultIdleSeconds;
  operatorExit = std::make_unique<OperatorExit>(pinPanel.Get());
  Engine::Log::Info("Kiosk: on, idle time " + std::to_string(static_cast<int>(idleSeconds)) + " s");
}

void KioskMode::Update() {
  const float dt = Engine::Time::UnscaledDeltaTime();
  const Engine::Vector2 mouse = Engine::Input::MousePosition();
  // The first frame has no earlier position to compare with; without mouseSeen, a cursor away from
  // (0, 0) would count as movement.
  const bool mouseMoved = mouseSeen && mouse != lastMouse;
  lastMouse = mouse;
  mouseSeen = true;
  UpdateCursor(dt, mouseMoved);
  operatorExit->Update(dt);
  const bool input = mouseMoved || AnyInput();
  switch (state) {
    case State::Browsing:
      idle = input ? 0 : idle + dt;
      if (idle >= idleSeconds) Ask();
      break;
    case State::Asking:
      if (input) {
        Continue();
        break;
      }
      countdown -= dt;
      if (countdown <= 0) Reset();
      else ShowCountdown();
      break;
    case State::Attract:
      if (input) {
        tour->Stop();
        state = State::Browsing;
        idle = 0;
        Engine::Log::Info("Kiosk: visitor");
      } else {
        tour->Update(dt);
      }
      break;
  }
}

void KioskMode::Continue() {
  // The button's message can come when the panel is already dismissed, since the press itself is
  // input that Update reacts to. Outside Asking it must not change the state, or it would leave
  // Attract with the tour still running.
  if (state != State::Asking) return;
  if (idlePanel) idlePanel->SetActive(false);
  state = State::Browsing;
  idle = 0;
}

bool KioskMode::AnyInput() {
  using Engine::Input;
  return Input::TouchCount() > 0 || Input::AnyKeyDown() || Input::GetMouseButton(0) || Input::GetMouseButton(1) ||
         Input::GetMouseButton(2) || Input::MouseScrollDelta() != Engine::Vector2(0, 0);
}

void KioskMode::UpdateCursor(float deltaTime, bool mouseMoved) {
  stillMouse = mouseMoved ? 0 : stillMouse + deltaTime;
  Engine::Cursor::SetVisible(stillMouse < CursorHideSeconds);
}

void KioskMode::Ask() {
  Engine::Log::Info("Kiosk: idle");
  state = State::Asking;
  countdown = CountdownSeconds;
  if (idlePanel) idlePanel->SetActive(true);
  ShowCountdown();
}

void KioskMode::ShowCountdown() {
  if (!countdownText) return;
  // Rounded up, so 14.2 s left shows 15 and 0.3 s shows 1; zero is not shown because Update resets
  // first.
  const int seconds = static_cast<int>(std::ceil(countdown));
  countdownText->SetText("Pokud se nikdo nedotkne obrazovky, aplikace se za " + std::to_string(seconds) +
                         " s vrátí na začátek.");
}

void KioskMode::Reset() {
  if (idlePanel) idlePanel->SetActive(false);
  if (pinPanel) pinPanel->Close();
  // The reset comes before the tour starts, because the tour counts the view it leaves as its
  // first stop.
  if (App* app = App::Instance()) app->ResetToStart();
  state = State::Attract;
  tour->Start(invitation.Get());
}

}  // namespace Game
