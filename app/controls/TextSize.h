#pragma once
// Larger text: the UI's texts at 100, 125 or 150 % of their size. The choice is a stored
// setting; "Config/Config" gives the size used while nothing is stored and decides whether the
// main screen shows its A-/A+ buttons.
#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace Game {

class TextSize {
 public:
  static constexpr int Steps[] = {100, 125, 150};
  static inline const char* const SettingKey = "TextScale";
  static inline const char* const DefaultKey = "TextScale";   // in "Config/Config"
  static inline const char* const ButtonsKey = "TextSizeButtons";  // in "Config/Config"

  // The stored choice, else the configured size, else 100; always one of Steps.
  static int Percent();
  // Stores the size (the nearest step) and scales the UI's texts.
  static void SetPercent(int percent);
  static void Larger();
  static void Smaller();
  // Forgets the stored choice (the configured size applies again).
  static void ForgetChoice();
  // Scales the UI's texts to Percent().
  static void Apply();
};

// The main screen's A- and A+ buttons (messages "SmallerHandler" and "LargerHandler"), shown
// only when the configuration asks for them; on phones, whose top bar is full, they move to
// phonePosition.
class TextSizeButtons : public Engine::Component {
 public:
  TextSizeButtons();
  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Vector2 phonePosition{0, 0};
};

}  // namespace Game
