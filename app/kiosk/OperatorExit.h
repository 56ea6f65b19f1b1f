#pragma once
// The operator's way out of a kiosk: a key chord from "Config/Config" (KioskExitKeys, keys
// named as in scripts and joined by '+', LeftControl+LeftShift+Q when absent), or a long press
// on the main screen's logo followed by the PIN from "Config/Config" (KioskPin) on a keypad.
// Without a configured PIN the long press does nothing.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"

namespace Engine {
class Text;
}

namespace Game {

// The keypad (messages "DigitHandler" with the digit, "EraseHandler", "ConfirmHandler",
// "CancelHandler"); the entry shows as dots.
class PinPanel : public Engine::Component {
 public:
  static constexpr std::size_t MaxDigits = 12;

  PinPanel();
  void Open();
  void Close();
  bool Opened() const;
  const std::string& Entry() const { return entry; }
  void Digit(const std::string& digit);
  void Erase();
  // Quits with "Kiosk: operator exit" when the entry is the PIN; otherwise shows "Nesprávný
  // PIN" and clears the entry.
  void Confirm();
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> entryText;
  Engine::Ref<Engine::Text> messageText;

 private:
  void ShowEntry();
  std::string entry;
};

class OperatorExit {
 public:
  static constexpr float LongPressSeconds = 3;
  static inline const char* const KeysKey = "KioskExitKeys";
  static inline const char* const PinKey = "KioskPin";
  static inline const char* const DefaultKeys = "LeftControl+LeftShift+Q";

  // The keys of a chord; empty when a name is unknown.
  static std::vector<Engine::KeyCode> ParseChord(const std::string& text);
  static void Quit();

  explicit OperatorExit(PinPanel* pinPanel);
  // Once a frame: the chord quits; a long press on the logo opens the keypad.
  void Update(float deltaTime);

 private:
  bool ChordPressed() const;
  bool PressingLogo() const;

  Engine::Ref<PinPanel> pinPanel;
  std::vector<Engine::KeyCode> chord;
  float pressed = 0;
  bool pressHandled = false;
};

}  // namespace Game
