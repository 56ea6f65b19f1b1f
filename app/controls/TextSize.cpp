/*
 * Keeps the text size as a percentage and applies it to the UI. Percent() works out the size from
 * the setting and the configuration on each call, so nothing is cached here. Changes go through
 * the setting first and then Apply(), which reads it back. The two buttons only forward their
 * messages to Larger() and Smaller().
 */
#include "app/controls/TextSize.h"

#include <cstdlib>
#include <iterator>

#include "app/App.h"
#include "app/screens/NavigationPanelButton.h"
#include "app/screens/SectionTitle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"
#include "stagetools/core/Config.h"
#include "stagetools/core/Settings.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::TextSizeButtons, "TextSizeButtons")

using StageTools::Core::Config;
using StageTools::Core::Settings;

namespace {
// Turns any percentage into one of Steps: 112 gives 100 (12 away against 13), 113 gives 125, and
// 500 gives 150.
int NearestStep(int percent) {
  int best = TextSize::Steps[0];
  for (int step : TextSize::Steps)
    if (std::abs(step - percent) < std::abs(best - percent)) best = step;
  return best;
}
int StepIndex(int percent) {
  for (int i = 0; i < static_cast<int>(std::size(TextSize::Steps)); ++i)
    if (TextSize::Steps[i] == percent) return i;
  return 0;
}
}  // namespace

int TextSize::Percent() {
  const int stored = Settings::GetInt(SettingKey);
  // Zero or less counts as no choice, which is why ForgetChoice() can store 0 to bring the
  // configured size back.
  if (stored > 0) return NearestStep(stored);
  const int configured = Config::GetInt(DefaultKey);
  return NearestStep(configured > 0 ? configured : Steps[0]);
}

void TextSize::SetPercent(int percent) {
  Settings::SetInt(SettingKey, NearestStep(percent));
  Apply();
}

void TextSize::Larger() {
  const int i = StepIndex(Percent());
  // The step is taken from the size in effect, stored or not: with nothing stored and 125
  // configured, this stores 150. At the largest step nothing is written.
  if (i + 1 < static_cast<int>(std::size(Steps))) SetPercent(Steps[i + 1]);
}

void TextSize::Smaller() {
  const int i = StepIndex(Percent());
  if (i > 0) SetPercent(Steps[i - 1]);
}

void TextSize::ForgetChoice() {
  Settings::SetInt(SettingKey, 0);
  Apply();
}

void TextSize::Apply() {
  // The scale has to be set before the texts below are set again, or those widgets would size
  // themselves for the old one.
  Engine::UIModule::Current().SetTextScale(static_cast<float>(Percent()) / 100.0f);
  // The widgets that size themselves when their text is set do so again.
  for (SectionTitle* title : Engine::FindObjectsOfType<SectionTitle>()) title->SetText(title->Text());
  for (NavigationPanelButton* button : Engine::FindObjectsOfType<NavigationPanelButton>())
    button->SetText(button->Text());
}

TextSizeButtons::TextSizeButtons() {
  OnMessage("LargerHandler", [](const std::any&) { TextSize::Larger(); });
  OnMessage("SmallerHandler", [](const std::any&) { TextSize::Smaller(); });
}

void TextSizeButtons::Awake() {
  if (!Config::GetBool(TextSize::ButtonsKey)) {
    gameObject().SetActive(false);
    return;
  }
  if (App::Phone())
    if (Engine::RectTransform* rect = Engine::RectTransformOf(*this)) rect->SetAnchoredPosition(phonePosition);
}

void TextSizeButtons::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("phonePosition", &TextSizeButtons::phonePosition);
}

}  // namespace Game
