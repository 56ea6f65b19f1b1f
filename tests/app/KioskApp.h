#pragma once
// The application from a copy of the real content as an exhibit ("Kiosk" in its configuration,
// IdleSeconds before the countdown), with input helpers and a fast clock.
#include <string>

#include "app/App.h"
#include "app/AppContent.h"
#include "app/controls/Logo.h"
#include "app/kiosk/KioskMode.h"
#include "app/kiosk/OperatorExit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace AppTests {

using Game::KioskMode;

class KioskTest : public AppContentTest {
 protected:
  static constexpr float IdleSeconds = 20;
  // Frames of a quarter second.
  static constexpr float Step = 0.25f;

  void StartKiosk(const Device& device = DesktopPc, const std::string& pin = "") {
    WriteConfigEntry("Kiosk", "true");
    WriteConfigEntry("KioskIdleSeconds", std::to_string(static_cast<int>(IdleSeconds)));
    WriteConfigEntry("KioskPin", pin);
    Start(device);
  }
  void Fast(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f), Step); }
  static KioskMode& Kiosk() { return *Engine::FindObjectOfType<KioskMode>(); }
  static bool PanelShown() { return Kiosk().idlePanel->ActiveSelf(); }
  static bool InvitationShown() { return Kiosk().invitation->ActiveSelf(); }
  void PressKey(Engine::KeyCode key) {
    world->input().KeyPress(key);
    Frames(2);
  }
  // A finger on touch devices, the mouse elsewhere.
  void Down(Engine::Vector2 at) {
    if (Game::App::Mobile()) {
      world->input().TouchBegin(0, at);
    } else {
      world->input().PointerMove(at);
      world->input().PointerDown(0, at);
    }
    Frames(1);
  }
  void Up(Engine::Vector2 at) {
    if (Game::App::Mobile()) world->input().TouchEnd(0, at);
    else world->input().PointerUp(0, at);
    Frames(2);
  }
  void Tap(Engine::Vector2 at) {
    Down(at);
    Up(at);
  }
  void LongPress(Engine::Vector2 at) {
    Down(at);
    Seconds(Game::OperatorExit::LongPressSeconds + 0.2f);
    Up(at);
  }
  static Engine::Vector2 LogoCentre() {
    const auto* logo = Engine::FindObjectOfType<Game::Logo>();
    return Engine::RectTransformUtility::ScreenRect(*Engine::RectTransformOf(*logo)).Center();
  }
  // Idles until the countdown has run out and the reset's scene has loaded.
  void IdleThroughTheCountdown() {
    Fast(IdleSeconds + KioskMode::CountdownSeconds + 0.5f);
    Seconds(2);
  }
};

}  // namespace AppTests
