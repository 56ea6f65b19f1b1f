/*
 * Applies rendering quality through components: a shadow distance set once at start, an
 * anti-aliasing switch and a high/low toggle. AASwitch keeps no state of its own; it reads the
 * sample count back from QualitySettings both to choose the next value and to write its label. The
 * toggle does keep a state, isOn, which Awake takes from the sample count and clicks flip
 * afterwards.
 */
#include "app/controls/QualityControls.h"

#include "app/App.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::ShadowSwitch, "ShadowSwitch")
PROUD_REGISTER_COMPONENT(Game::AASwitch, "AASwitch")
PROUD_REGISTER_COMPONENT(Game::QualitySwitchButton, "QualitySwitchButton")

using Engine::QualitySettings;

void ShadowSwitch::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("shadowDistance", &ShadowSwitch::shadowDistance);
}

void ShadowSwitch::Start() { QualitySettings::SetShadowDistance(shadowDistance); }

void AASwitch::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &AASwitch::text);
}

AASwitch::AASwitch() {
  OnMessage("Switch", [this](const std::any&) { Switch(); });
}

void AASwitch::Switch() {
  // Any count other than 2 leads to 2, so from 4 samples the first switch asks for 2 and the next
  // for 0.
  QualitySettings::SetAntiAliasing(QualitySettings::AntiAliasing() == 2 ? 0 : 2);
  UpdateText();
}

void AASwitch::UpdateText() {
  if (!text) return;
  const int samples = QualitySettings::AntiAliasing();
  text->SetText(samples == 0 ? "off" : std::to_string(samples) + "x");
}

void QualitySwitchButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &QualitySwitchButton::text);
  f.Add("icon", &QualitySwitchButton::icon);
  f.Add("isOn", &QualitySwitchButton::isOn);
}

QualitySwitchButton::QualitySwitchButton() {
  OnMessage("ClickHandler", [this](const std::any&) { ClickHandler(); });
}

void QualitySwitchButton::Awake() {
  SetIsOn(QualitySettings::AntiAliasing() > 0);
  if (!App::Desktop()) gameObject().SetActive(false);
}

void QualitySwitchButton::SetIsOn(bool value) {
  // An unchanged state returns before the tints are set, so the text and icon keep the colours
  // they have.
  if (value == isOn) return;
  isOn = value;
  const Engine::Color tint{1, 1, 1, isOn ? 1.0f : OffAlpha};
  if (text) text->SetColor(tint);
  if (icon) icon->SetColor(tint);
}

void QualitySwitchButton::ClickHandler() {
  SetIsOn(!isOn);
  if (isOn) App::SetHigQuality();
  else App::SetLowQuality();
}

}  // namespace Game
