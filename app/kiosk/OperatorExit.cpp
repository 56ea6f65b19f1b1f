/*
 * Lets the operator quit the kiosk by a key chord or by a PIN typed after a long press on the
 * logo. OperatorExit::Update checks the chord first, then times the press and opens the PinPanel
 * it was given. The panel collects digits from its button messages, and Confirm() compares them
 * with the configured PIN. Both ways end in OperatorExit::Quit(), which logs the exit before
 * quitting.
 */
#include "app/kiosk/OperatorExit.h"

#include <algorithm>

#include "app/controls/Logo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Config.h"
#include "stagetools/utils/StringUtils.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::PinPanel, "PinPanel")

using StageTools::Core::Config;

void PinPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("entryText", &PinPanel::entryText);
  f.Add("messageText", &PinPanel::messageText);
}

PinPanel::PinPanel() {
  OnMessage("DigitHandler", [this](const std::any& a) {
    if (const auto* digit = std::any_cast<std::string>(&a)) Digit(*digit);
  });
  OnMessage("EraseHandler", [this](const std::any&) { Erase(); });
  OnMessage("ConfirmHandler", [this](const std::any&) { Confirm(); });
  OnMessage("CancelHandler", [this](const std::any&) { Close(); });
}

void PinPanel::Open() {
  entry.clear();
  ShowEntry();
  if (messageText) messageText->SetText("");
  gameObject().SetActive(true);
}

void PinPanel::Close() {
  entry.clear();
  gameObject().SetActive(false);
}

bool PinPanel::Opened() const { return gameObject().ActiveSelf(); }

void PinPanel::Digit(const std::string& digit) {
  // Takes one character from 0 to 9 at a time and ignores the rest, as it does digits beyond
  // MaxDigits. A configured PIN therefore has to be 1 to 12 digits long to be typed here.
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9' || entry.size() >= MaxDigits) return;
  entry += digit;
  if (messageText) messageText->SetText("");
  ShowEntry();
}

void PinPanel::Erase() {
  if (!entry.empty()) entry.pop_back();
  ShowEntry();
}

void PinPanel::Confirm() {
  const std::string pin(StageTools::Utils::Trim(Config::GetString(OperatorExit::PinKey)));
  // Without a configured PIN the entry is refused even when it is empty as well; the two empty
  // strings would otherwise match.
  if (!pin.empty() && entry == pin) {
    OperatorExit::Quit();
    return;
  }
  entry.clear();
  ShowEntry();
  if (messageText) messageText->SetText("Nesprávný PIN");
}

void PinPanel::ShowEntry() {
  if (!entryText) return;
  std::string dots;
  for (std::size_t i = 0; i < entry.size(); ++i) dots += "\u25CF";
  entryText->SetText(dots);
}

std::vector<Engine::KeyCode> OperatorExit::ParseChord(const std::string& text) {
  std::vector<Engine::KeyCode> keys;
  for (const std::string& piece : StageTools::Utils::Split(text, '+')) {
    Engine::KeyCode key = Engine::KeyCode::None;
    // One unknown name empties the whole chord, so the constructor falls back to the default keys
    // rather than accept a shorter chord made of the names it knows.
    if (!Engine::ParseKeyCode(StageTools::Utils::Trim(piece), key)) return {};
    keys.push_back(key);
  }
  return keys;
}

void OperatorExit::Quit() {
  Engine::Log::Info("Kiosk: operator exit");
  Engine::Application::Quit();
}

OperatorExit::OperatorExit(PinPanel* panel) : pinPanel(panel) {
  const std::string configured = Config::GetString(KeysKey);
  chord = ParseChord(configured.empty() ? DefaultKeys : configured);
  if (chord.empty()) {
    Engine::Log::Warning("Kiosk: unknown keys in " + std::string(KeysKey) + ": " + configured + "; using " +
                         DefaultKeys);
    chord = ParseChord(DefaultKeys);
  }
}

void OperatorExit::Update(float deltaTime) {
  if (ChordPressed()) {
    Quit();
    return;
  }
  if (!PressingLogo()) {
    // Releasing the button or sliding off the logo starts the time again from zero: 2 s on the
    // logo, a slip off and 2 s more do not open the keypad.
    pressed = 0;
    pressHandled = false;
    return;
  }
  pressed += deltaTime;
  if (pressed < LongPressSeconds || pressHandled) return;
  // Set before the PIN is looked up, so a press held on past LongPressSeconds warns or opens the
  // keypad once, not every frame.
  pressHandled = true;
  if (StageTools::Utils::Trim(Config::GetString(PinKey)).empty()) {
    Engine::Log::Warning("Kiosk: no " + std::string(PinKey) + " is configured; the operator leaves with the keys");
    return;
  }
  if (pinPanel) pinPanel->Open();
}

bool OperatorExit::ChordPressed() const {
  // All keys must be held and at least one must have gone down in this frame. The order of
  // pressing does not matter, a chord held on does not fire again, and an empty chord gives false.
  bool wentDown = false;
  for (Engine::KeyCode key : chord) {
    if (!Engine::Input::GetKey(key)) return false;
    wentDown = wentDown || Engine::Input::GetKeyDown(key);
  }
  return wentDown;
}

bool OperatorExit::PressingLogo() const {
  if (!Engine::Input::GetMouseButton(0)) return false;
  const Logo* logo = Engine::FindObjectOfType<Logo>();
  const Engine::RectTransform* rect = logo ? Engine::RectTransformOf(*logo) : nullptr;
  return rect && Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, Engine::Input::MousePosition());
}

}  // namespace Game
