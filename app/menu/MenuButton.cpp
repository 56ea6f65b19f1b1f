/*
 * Presents one content mapping entry as an icon with a sliding label and passes clicks on to its
 * menu. Init stores the entry and paints the button, taking label and colour from the entry first
 * and from the locale second. Afterwards the menu steers it through OpenLabel, CloseLabel and
 * SetSelected. An animated move only sets up labelEasing; Update carries it out and tidies up at
 * the end.
 */
#include "app/menu/MenuButton.h"

#include "app/ContentMapping.h"
#include "app/menu/Menu.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stagetools/core/Locale.h"
#include "stagetools/utils/ColorUtils.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MenuButton, "MenuButton")

using StageTools::Utils::ColorUtils;

void MenuButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("iconImage", &MenuButton::iconImage);
  f.Add("iconBackground", &MenuButton::iconBackground);
  f.Add("labelContainer", &MenuButton::labelContainer);
  f.Add("labelRt", &MenuButton::labelRt);
  f.Add("labelImage", &MenuButton::labelImage);
  f.Add("labelText", &MenuButton::labelText);
  f.Add("iconSprites", &MenuButton::iconSprites);
}

std::string FindIconSprite(const std::vector<std::string>& iconSprites, const std::string& name) {
  for (const auto& path : iconSprites) {
    const auto slash = path.find_last_of('/');
    // A path without a slash is its own file name. The comparison is exact, including case.
    if ((slash == std::string::npos ? path : path.substr(slash + 1)) == name) return path;
  }
  return "";
}

std::optional<Engine::Color> EntryColor(const ContentMapping& entry) {
  return ColorUtils::HexToColor(
      entry.Color.empty() ? StageTools::Core::Locale::GetString("MenuButton.Color." + entry.ButtonType) : entry.Color);
}

std::string EntryLabel(const ContentMapping& entry) {
  return entry.Title.empty() ? StageTools::Core::Locale::GetString("MenuButton.Label." + entry.ButtonType)
                             : entry.Title;
}

MenuButton::MenuButton() {
  OnMessage("IconClickHandler", [this](const std::any&) { IconClickHandler(); });
  OnMessage("LabelClickHanlder", [this](const std::any&) { LabelClickHanlder(); });
}

void MenuButton::Init(std::shared_ptr<const Game::ContentMapping> entry, Menu* menu) {
  contentMapping = std::move(entry);
  parentMenu = menu;
  InitLabel();
}

void MenuButton::Release() { parentMenu = nullptr; }

const std::string& MenuButton::ButtonType() const {
  // The function returns a reference, so the empty fallback has to outlive the call.
  static const std::string none;
  return contentMapping ? contentMapping->ButtonType : none;
}

void MenuButton::InitLabel() {
  if (!contentMapping) return;
  const auto& entry = *contentMapping;
  const std::string icon = FindIconSprite(iconSprites, entry.Icon.empty() ? entry.ButtonType : entry.Icon);
  // When no icon matches, the template's sprite stays.
  if (iconImage && !icon.empty()) iconImage->SetSpritePath(icon);
  if (labelText) labelText->SetText(EntryLabel(entry));
  // Without a valid colour the label keeps the template's.
  normalColor = EntryColor(entry).value_or(labelImage ? labelImage->GetColor() : normalColor);
  // The result is used without a test, so SelectedLabelColor and SelectedTextColor must remain
  // texts that HexToColor accepts.
  selectedColor = *ColorUtils::HexToColor(SelectedLabelColor);
  // Has to be read before ApplyColors, which paints over the colour that came with the template.
  if (labelText) textNornalColor = labelText->GetColor();
  textSelectedColor = *ColorUtils::HexToColor(SelectedTextColor);
  ApplyColors();
}

// Sets both colours from the selected flag alone, so it can be called again at no risk of drift.
void MenuButton::ApplyColors() {
  if (labelImage) labelImage->SetColor(selected ? selectedColor : normalColor);
  if (labelText) labelText->SetColor(selected ? textSelectedColor : textNornalColor);
}

void MenuButton::SetSelected(bool value) {
  if (value == selected) return;
  selected = value;
  ApplyColors();
}

// x = 0 is the label fully out, x = -225 fully drawn in; y stays 0.
void MenuButton::PlaceLabel(float x) {
  if (labelRt) labelRt->SetAnchoredPosition({x, 0});
}

void MenuButton::OpenLabel(bool animated, float delay) {
  // Update reads this flag when the movement ends, to decide whether the container stays active.
  labelOpened = true;
  if (animated) {
    if (labelContainer) labelContainer->SetActive(true);
    // Starting from the present position lets a label turn round halfway without a jump.
    const float from = labelRt ? labelRt->AnchoredPosition().x : -LabelSize;
    // A delay of 0.2 makes one slide of 0.5 s that starts at once.
    labelEasing.emplace(from, 0.0f, delay + OpenAnimationTime, OpenAnimationEasingType);
    return;
  }
  // A running easing would otherwise move the label away again on the next Update.
  labelEasing.reset();
  if (labelContainer) labelContainer->SetActive(true);
  PlaceLabel(0);
}

void MenuButton::CloseLabel(bool animated, float delay) {
  labelOpened = false;
  // The container stays active here so that the label is visible while it slides in; Update
  // switches it off afterwards.
  if (animated) {
    const float from = labelRt ? labelRt->AnchoredPosition().x : 0.0f;
    labelEasing.emplace(from, -LabelSize, delay + CloseAnimationTime, CloseAnimationEasingType);
    return;
  }
  labelEasing.reset();
  if (labelContainer) labelContainer->SetActive(false);
  PlaceLabel(-LabelSize);
}

void MenuButton::Update() {
  if (!labelEasing) return;
  labelEasing->Update();
  PlaceLabel(labelEasing->Value());
  if (!labelEasing->Finished()) return;
  labelEasing.reset();
  // Applies to closing only; an opened label keeps its container active.
  if (!labelOpened && labelContainer) labelContainer->SetActive(false);
}

void MenuButton::IconClickHandler() {
  // The menu is null after Release, and the click is then ignored.
  if (Menu* menu = parentMenu.Get()) menu->MenuButtonClicked(ButtonType());
}

void MenuButton::LabelClickHanlder() {
  if (Menu* menu = parentMenu.Get()) menu->MenuButtonClicked(ButtonType());
}

}  // namespace Game
