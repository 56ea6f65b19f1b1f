/*
 * Runs one layer's switch: a click, or Init() for a layer that starts off, ends in SetIsOn(),
 * which dims the caption and icon, records the caption with FilterPanel and switches the layer's
 * objects. Location labels read that record, so they follow the switch without knowing the button.
 */
#include "scene/FilterSwitchButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/FilterObject.h"
#include "scene/FilterPanel.h"
#include "stagetools/utils/TextCase.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::FilterSwitchButton, "FilterSwitchButton")

namespace {
constexpr float OffAlpha = 0.2f;
}  // namespace

FilterSwitchButton::FilterSwitchButton() {
  OnMessage("ClickHandler", [this](const std::any&) { ClickHandler(); });
}

void FilterSwitchButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("text", &FilterSwitchButton::text);
  f.Add("icon", &FilterSwitchButton::icon);
}

void FilterSwitchButton::Init(const std::string& layerCaption, const std::vector<FilterObject*>& layerObjects,
                              bool startOn) {
  caption = layerCaption;
  if (text) text->SetText(StageTools::Utils::ToUpper(caption));
  objects.assign(layerObjects.begin(), layerObjects.end());
  // A button is built as on, so just the off case needs work. The caption and objects must be
  // stored first, because SetIsOn() uses both.
  if (!startOn) SetIsOn(false);
}

void FilterSwitchButton::SetIsOn(bool value) {
  // Setting the present state again does nothing.
  if (value == isOn) return;
  isOn = value;
  Engine::Log::Info(std::string(isOn ? "Layer on: " : "Layer off: ") + caption);
  const Engine::Color color(1, 1, 1, isOn ? 1.0f : OffAlpha);
  if (text) text->SetColor(color);
  if (icon) icon->SetColor(color);
  if (isOn) FilterPanel::ShowCaption(caption);
  else FilterPanel::HideCaption(caption);
  for (const auto& object : objects)
    if (object) object->gameObject().SetActive(isOn);
}

}  // namespace Game
