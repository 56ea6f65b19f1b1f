/*
 * Fills one phone menu tile from a content entry and turns clicks into a request to the menu. Init
 * keeps the entry and the menu, then ClickHanlder hands the entry's button type to
 * MenuPhone::DisplayContent. Release drops the menu but not the entry, so clicks then do nothing
 * while ButtonType still answers.
 */
#include "app/menu/MenuPhoneButton.h"

#include "app/ContentMapping.h"
#include "app/menu/MenuButton.h"
#include "app/menu/MenuPhone.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MenuPhoneButton, "MenuPhoneButton")

void MenuPhoneButton::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("iconImage", &MenuPhoneButton::iconImage);
  f.Add("background", &MenuPhoneButton::background);
  f.Add("labelText", &MenuPhoneButton::labelText);
  f.Add("iconSprites", &MenuPhoneButton::iconSprites);
}

MenuPhoneButton::MenuPhoneButton() {
  OnMessage("ClickHanlder", [this](const std::any&) { ClickHanlder(); });
}

void MenuPhoneButton::Init(std::shared_ptr<const Game::ContentMapping> entry, MenuPhone* menu) {
  contentMapping = std::move(entry);
  parentMenu = menu;
  if (!contentMapping) return;
  // An entry without its own icon is looked up by its button type. If the lookup gives an empty
  // path, the image keeps the sprite it has.
  const std::string icon =
      FindIconSprite(iconSprites, contentMapping->Icon.empty() ? contentMapping->ButtonType : contentMapping->Icon);
  if (iconImage && !icon.empty()) iconImage->SetSpritePath(icon);
  if (labelText) labelText->SetText(EntryLabel(*contentMapping));
  // Without a valid colour the tile keeps the template's.
  if (background)
    if (auto color = EntryColor(*contentMapping)) background->SetColor(*color);
}

void MenuPhoneButton::Release() { parentMenu = nullptr; }

const std::string& MenuPhoneButton::ButtonType() const {
  // Static, so that the returned reference stays valid for a tile without an entry.
  static const std::string none;
  return contentMapping ? contentMapping->ButtonType : none;
}

void MenuPhoneButton::ClickHanlder() {
  if (MenuPhone* menu = parentMenu.Get()) menu->DisplayContent(ButtonType());
}

}  // namespace Game
