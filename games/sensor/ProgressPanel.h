#pragma once
// The progress panel of the accumulating sensor tasks: a text, a progress text and a slider
// whose value is kept within [0, 1]; any of them may be absent.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Game {

class ProgressPanel : public Engine::Component {
 public:
  std::string Text() const { return TextOf(text); }
  void SetText(const std::string& value) { SetTextOf(text, value); }
  std::string ProgressText() const { return TextOf(progressText); }
  void SetProgressText(const std::string& value) { SetTextOf(progressText, value); }
  float Value() const;
  void SetValue(float value);
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> text, progressText;
  Engine::Ref<Engine::Slider> slider;

 protected:
  static std::string TextOf(const Engine::Ref<Engine::Text>& t) { return t ? t->GetText() : std::string(); }
  static void SetTextOf(const Engine::Ref<Engine::Text>& t, const std::string& value) {
    if (t) t->SetText(value);
  }
};

}  // namespace Game
