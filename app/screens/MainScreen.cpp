/*
 * Applies what a scene wants to show to the main screen's title, description, menu and buttons.
 * The static operations look up the screen with Current and pass the value to its Apply methods or
 * act on it directly; while another screen is shown they do nothing. App::Phone() decides
 * throughout which of the paired parts is used, such as the phone or the tablet menu. Button
 * messages go on to the app or to the phone menu.
 */
#include "app/screens/MainScreen.h"

#include "app/App.h"
#include "app/Canvas3D.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuPhone.h"
#include "app/popups/Popup.h"
#include "app/screens/BottomInfoPanel.h"
#include "app/screens/SectionTitle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "scene/FilterObject.h"
#include "scene/FilterPanel.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MainScreen, "MainScreen")

void MainScreen::DeclareFields(Engine::FieldList& f) {
  Screen::DeclareFields(f);
  f.Add("bottomInfoPanel", &MainScreen::bottomInfoPanel);
  f.Add("sectionTitle", &MainScreen::sectionTitle);
  f.Add("sectionTitlePhone", &MainScreen::sectionTitlePhone);
  f.Add("detailButton", &MainScreen::detailButton);
  f.Add("menu", &MainScreen::menu);
  f.Add("menuPhone", &MainScreen::menuPhone);
  f.Add("navigationPanel", &MainScreen::navigationPanel);
  f.Add("logo", &MainScreen::logo);
  f.Add("backButtonPhone", &MainScreen::backButtonPhone);
  f.Add("backButton", &MainScreen::backButton);
  f.Add("popup", &MainScreen::popup);
}

namespace {
// Scene references may be unset, so a layout without one of these objects is simply left alone.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

MainScreen::MainScreen() {
  OnMessage("BackButtonHandler", [this](const std::any&) { BackButtonHandler(); });
  OnMessage("DetailButtonHandler", [this](const std::any&) { DetailButtonHandler(); });
  OnMessage("MenuPhoneButtonHandler", [this](const std::any&) { MenuPhoneButtonHandler(); });
}

MainScreen* MainScreen::Current() {
  App* app = App::Instance();
  if (!app || !app->ScreenManager()) return nullptr;
  // The cast gives null for a screen of another type, such as the install screen, and the static
  // operations then skip their work.
  return dynamic_cast<MainScreen*>(app->ScreenManager()->CurrectScreen());
}

void MainScreen::Init(StageTools::Screens::ScreenManager* manager, StageTools::Screens::OpenScreenParamsPtr params,
                      float width, float height) {
  Screen::Init(manager, std::move(params), width, height);
  // Init brings the screen to an empty state: popup and description hidden and both titles blank
  // until a scene sets them.
  if (popup) popup->gameObject().SetActive(false);
  if (bottomInfoPanel) bottomInfoPanel->Hide();
  if (sectionTitle) sectionTitle->SetText("");
  if (sectionTitlePhone) sectionTitlePhone->SetText("");
  if (App::Phone()) {
    if (menuPhone) menuPhone->Init();
  } else if (menu) {
    menu->Init();
  }
  OnInitialized();
}

void MainScreen::Release() {
  Screen::Release();
  // Releases only the menu that Init chose for this kind of device.
  if (App::Phone()) {
    if (menuPhone) menuPhone->Release();
  } else if (menu) {
    menu->Release();
  }
}

void MainScreen::SetTitle(const std::string& title) {
  if (MainScreen* screen = Current()) screen->ApplyTitle(title);
}

void MainScreen::ApplyTitle(const std::string& title) {
  // Both titles are written each time and the unused one is blanked, so no earlier title stays in
  // it.
  const bool phone = App::Phone();
  if (sectionTitle) sectionTitle->SetText(phone ? "" : title);
  if (sectionTitlePhone) {
    sectionTitlePhone->SetText(phone ? title : "");
    sectionTitlePhone->gameObject().SetActive(phone);
  }
  SetActive(logo, !phone);
  SetActive(navigationPanel, !phone);
  // On phones the back button appears with any title, even in the main menu. ApplyContentId
  // corrects this, so the content id has to be set after the title.
  SetActive(backButtonPhone, phone);
}

void MainScreen::ShowInfoText(const std::string& infoText, bool displayCloseButton) {
  if (MainScreen* screen = Current()) screen->ApplyInfoText(infoText, displayCloseButton);
}

void MainScreen::ApplyInfoText(const std::string& infoText, bool displayCloseButton) {
  if (!bottomInfoPanel) return;
  // An empty description hides the panel instead of showing an empty box.
  if (infoText.empty()) bottomInfoPanel->Hide();
  else bottomInfoPanel->Show(infoText, displayCloseButton);
}

void MainScreen::HideInfoText() {
  if (MainScreen* screen = Current(); screen && screen->bottomInfoPanel) screen->bottomInfoPanel->Hide();
}

void MainScreen::SetContentId(const std::string& contentId) {
  if (MainScreen* screen = Current()) screen->ApplyContentId(contentId);
}

void MainScreen::ApplyContentId(const std::string& contentId) {
  Engine::Log::Info("Content ID: " + contentId);
  const bool phone = App::Phone();
  // Only the id "MainMenu" counts as outside a section. An empty id therefore still shows the back
  // button, although it releases the menu below.
  const bool inSection = contentId != MainMenuId;
  if (phone) {
    // The tablet button is switched off explicitly, so that a phone never shows two back buttons.
    SetActive(backButton, false);
    SetActive(backButtonPhone, inSection);
  } else {
    SetActive(backButton, inSection);
  }
  // Both menus are set up again here, whatever the device, before the id is passed on. Only the
  // menu of the current device then gets the id.
  if (menuPhone) menuPhone->Init();
  if (menu) menu->Init();
  // An empty id means a scene without a section menu: the device's menu is released and gets no
  // id.
  if (contentId.empty()) {
    if (phone && menuPhone) menuPhone->Release();
    else if (!phone && menu) menu->Release();
    return;
  }
  if (phone && menuPhone) menuPhone->SetContentId(contentId);
  else if (!phone && menu) menu->SetContentId(contentId);
}

void MainScreen::SetDetailSceneName(const std::string& sceneName) {
  if (MainScreen* screen = Current()) screen->ApplyDetailSceneName(sceneName);
}

void MainScreen::ApplyDetailSceneName(const std::string& sceneName) {
  // A name loads that scene at once, while an empty one hides the detail button and forgets the
  // stored name.
  if (!sceneName.empty()) {
    if (App* app = App::Instance()) app->LoadScene(sceneName, true, "");
    return;
  }
  SetActive(detailButton, false);
  detailSceneName.clear();
}

void MainScreen::SetTitleVisible(bool visible) {
  if (!sectionTitle || sectionTitle->Text().empty()) return;
  if (App::Phone()) {
    if (sectionTitlePhone) sectionTitlePhone->gameObject().SetActive(visible);
  } else {
    sectionTitle->gameObject().SetActive(visible);
  }
}

void MainScreen::HideTitle() {
  if (MainScreen* screen = Current()) screen->SetTitleVisible(false);
}

void MainScreen::ShowTitle() {
  if (MainScreen* screen = Current()) screen->SetTitleVisible(true);
}

void MainScreen::BackButtonHandler() {
  if (App* app = App::Instance()) app->Back();
}

void MainScreen::DetailButtonHandler() {
  if (detailSceneName.empty()) return;
  if (App* app = App::Instance()) app->LoadScene(detailSceneName, true, "");
}

void MainScreen::MenuPhoneButtonHandler() {
  if (!menuPhone) return;
  // The same button opens and closes the menu. Opening it also closes the filter panel, if there
  // is one; closing the menu does not bring the panel back.
  if (menuPhone->Opened()) {
    menuPhone->Close();
    return;
  }
  menuPhone->Open();
  if (FilterPanel* panel = FilterPanel::Current()) panel->Close();
}

}  // namespace Game
