/*
 * Builds a column of section buttons for one content id and takes the content panel beside it
 * through its open and close cycle. SetContentId rebuilds the column from the content mappings; a
 * click then reaches MenuButtonClicked, which either swaps the shown entry or calls OpenAtIndex,
 * whose delayed DisplayContent hands the entry to the content manager. Close undoes the opening,
 * while Release also empties the column. Buttons are created one per mapping in the same order, so
 * selectedIndex is valid for both lists.
 */
#include "app/menu/Menu.h"

#include <cstdlib>

#include "app/App.h"
#include "app/AppData.h"
#include "app/Canvas3D.h"
#include "app/InternetChecker.h"
#include "app/content/ContentManager.h"
#include "app/menu/MenuAnimatedContent.h"
#include "app/menu/MenuButton.h"
#include "app/popups/Popup.h"
#include "app/screens/MainScreen.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene/FilterObject.h"
#include "scene/FilterPanel.h"
#include "stagetools/core/Locale.h"
#include "stagetools/core/PerWorld.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::Menu, "Menu")

void Menu::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("menuButtonTemplate", &Menu::menuButtonTemplate);
  f.Add("buttonsContainerRt", &Menu::buttonsContainerRt);
  f.Add("menuAnimatedContent", &Menu::menuAnimatedContent);
  f.Add("contentManager", &Menu::contentManager);
  f.Add("fullscreenContainer", &Menu::fullscreenContainer);
  f.Add("maximizeSprite", &Menu::maximizeSprite);
  f.Add("minimizeSprite", &Menu::minimizeSprite);
  f.Add("fullscreenIcon", &Menu::fullscreenIcon);
  f.Add("backButton", &Menu::backButton);
}

bool NetworkContentUnreachable() {
  if (App::Mobile()) return Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable;
  return !InternetChecker::internetAvailable();
}

namespace {
Canvas3D* TheCanvas3D() {
  App* app = App::Instance();
  return app ? app->Canvas3D() : nullptr;
}
// Distance from the top of one button to the next: 48 + 2 = 50, so the button at index 3 sits at y
// = -150.
float ButtonPitch() { return MenuButton::IconSize + Menu::ButtonsSpacing; }
}  // namespace

bool& Menu::MenuOpened() {
  // Returned by reference so that the phone menu sets and clears this same flag.
  static StageTools::Core::PerWorldValue<bool> opened(false);
  return opened.Get();
}

Menu::Menu() {
  OnMessage("SwitchFullscreenButtonHandler", [this](const std::any&) { SwitchFullscreenButtonHandler(); });
}

Engine::RectTransform* Menu::RectTransform() { return Engine::RectTransformOf(*this); }

void Menu::Init() {
  // The template stays hidden; SetContentId activates the copies it makes.
  if (menuButtonTemplate) menuButtonTemplate->gameObject().SetActive(false);
  Release();
}

void Menu::Release() {
  // A DisplayContent still waiting from OpenAtIndex would otherwise show the content manager again
  // after it is hidden below.
  CancelInvoke();
  for (auto& button : menuButtons) {
    if (!button) continue;
    // Cuts the button's link to this menu before it is destroyed, so a click that still reaches it
    // does nothing.
    button->Release();
    Engine::Destroy(&button->gameObject());
  }
  menuButtons.clear();
  // With the id cleared, a later SetContentId with the same id rebuilds the column instead of
  // returning early.
  currentContentId.clear();
  if (menuAnimatedContent) menuAnimatedContent->Hide();
  opened = false;
  selectedIndex = -1;
  gameObject().SetActive(false);
  if (contentManager) {
    contentManager->Release();
    contentManager->Hide();
  }
  MenuOpened() = false;
  contentMappings.clear();
}

void Menu::SetContentId(const std::string& contentId) {
  // An empty id is not treated as unchanged, because an empty currentContentId also means that
  // nothing is loaded.
  if (!currentContentId.empty() && currentContentId == contentId) return;
  // Must come before the id is stored and the object activated, since Release clears the one and
  // switches off the other.
  Release();
  currentContentId = contentId;
  gameObject().SetActive(true);
  App* app = App::Instance();
  contentMappings = app && app->GetAppData() ? app->GetAppData()->GetContentMappingsForId(contentId)
                                             : std::vector<std::shared_ptr<const ContentMapping>>{};
  // Asks for a connectivity check early, so that a later "Video" click on a desktop has an answer
  // to read.
  if (!contentMappings.empty()) InternetChecker::StaticCheck();
  const float n = static_cast<float>(contentMappings.size());
  // n icons with n - 1 gaps: three entries give 48 * 3 + 2 * 2 = 148. For no entries the sum is
  // -2, which max raises to 0.
  if (buttonsContainerRt)
    buttonsContainerRt->SetSizeDelta(
        {ColumnWidth, std::max(0.0f, MenuButton::IconSize * n + ButtonsSpacing * (n - 1))});
  if (!menuButtonTemplate) return;
  for (const auto& entry : contentMappings) {
    Engine::GameObject* instance = Engine::Instantiate(&menuButtonTemplate->gameObject(), buttonsContainerRt.Get());
    instance->SetName(menuButtonTemplate->gameObject().Name());
    instance->SetActive(true);
    auto* button = instance->GetComponent<MenuButton>();
    button->Init(entry, this);
    button->CloseLabel(false, 0);
    // The button is appended afterwards, so the list size is still its own index: the first lands
    // at y = 0, the third at -100.
    if (auto* rect = Engine::RectTransformOf(*button))
      rect->SetAnchoredPosition({0, -ButtonPitch() * static_cast<float>(menuButtons.size())});
    menuButtons.emplace_back(button);
  }
}

// Handles a choice by type. An unreachable network ends a "Video" click before the selection
// changes: mobile devices close an open panel, desktops ask for a new check, and both show the
// popup if there is one.
void Menu::MenuButtonClicked(const std::string& buttonType) {
  MainScreen::HideInfoText();
  if (buttonType == "Video") {
    if (NetworkContentUnreachable()) {
      if (App::Mobile()) Close();
      else InternetChecker::StaticCheck();
      if (MainScreen* screen = MainScreen::Current(); screen && screen->popup)
        screen->popup->Open(StageTools::Core::Locale::GetString("Popup.NetworkUnreachable"), "", nullptr);
      return;
    }
    InternetChecker::StaticCheck();
  }
  // The first button of the type is taken when several share it; an unknown type leaves the
  // selection as it was.
  int index = -1;
  for (std::size_t i = 0; i < menuButtons.size(); ++i)
    if (menuButtons[i] && menuButtons[i]->ButtonType() == buttonType) {
      index = static_cast<int>(i);
      break;
    }
  if (index < 0) return;
  selectedIndex = index;
  for (std::size_t i = 0; i < menuButtons.size(); ++i)
    if (menuButtons[i]) menuButtons[i]->SetSelected(static_cast<int>(i) == index);
  // With the panel already open the new entry replaces the old one at once, without a second
  // reveal.
  if (opened) DisplayContent();
  else OpenAtIndex(index);
}

// The labels ripple outwards from the chosen button: with four buttons and from = 1 the delays are
// 0.1, 0, 0.1 and 0.2 s.
void Menu::AnimateLabels(bool open, int from) {
  for (std::size_t i = 0; i < menuButtons.size(); ++i) {
    MenuButton* button = menuButtons[i].Get();
    if (!button) continue;
    const float delay = static_cast<float>(std::abs(from - static_cast<int>(i)));
    if (open) button->OpenLabel(true, delay * OpenAnimationButtonDelay);
    else button->CloseLabel(true, delay * CloseAnimationButtonDelay);
  }
}

void Menu::OpenAtIndex(int index) {
  // Also protects backButtonVisible: a second opening would save the visibility that the first one
  // had forced to true.
  if (opened) return;
  Engine::Log::Info("Menu content opened: " + menuButtons[static_cast<std::size_t>(index)]->ButtonType());
  if (backButton) {
    backButtonVisible = backButton->ActiveSelf();
    backButton->SetActive(true);
  }
  if (FilterPanel* panel = FilterPanel::Current()) panel->Close();
  // Kept so that Close can show the same filter button again.
  filterButton = FilterButton::HideActive();
  if (Canvas3D* canvas = TheCanvas3D()) canvas->CaptureMainCamera();
  MenuOpened() = true;
  MainScreen::HideTitle();
  // Stops a CloseLabels left from a recent Close, which would slide the labels back in while the
  // menu is open.
  CancelInvoke();
  opened = true;
  if (menuAnimatedContent)
    menuAnimatedContent->Open(ColumnWidth, -ButtonPitch() * static_cast<float>(index), RevealDelay);
  AnimateLabels(true, index);
  // The 1.1 s equal RevealDelay (0.3) plus the panel's OpenTime (0.8), so the content appears as
  // the reveal panel finishes and hides itself.
  Invoke("DisplayContent", DisplayContentDelay, [this] { DisplayContent(); });
}

void Menu::DisplayContent() {
  if (!contentManager) return;
  contentManager->Show();
  // The index is -1 until a button has been chosen.
  if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= contentMappings.size()) return;
  contentManager->InitWithContentMapping(*contentMappings[static_cast<std::size_t>(selectedIndex)]);
}

void Menu::Close() {
  if (!opened) return;
  Engine::Log::Info("Menu content closed");
  // When closing within 1.1 s of opening, DisplayContent is still pending and would bring the
  // content back.
  CancelInvoke();
  if (backButton) backButton->SetActive(backButtonVisible);
  if (filterButton) filterButton->gameObject().SetActive(true);
  filterButton = nullptr;
  if (contentManager) {
    contentManager->Release();
    contentManager->Hide();
  }
  MainScreen::ShowTitle();
  MenuOpened() = false;
  opened = false;
  // Copied into the delayed call below, so both closing animations start from the same button. The
  // selection itself survives closing.
  const int from = selectedIndex < 0 ? 0 : selectedIndex;
  if (menuAnimatedContent) menuAnimatedContent->Close(ColumnWidth, -ButtonPitch() * static_cast<float>(from));
  // The labels wait 0.8 s, until the panel has shrunk back to its button.
  Invoke("CloseLabels", MenuAnimatedContent::CloseTime, [this, from] { AnimateLabels(false, from); });
  // Counterpart of CaptureMainCamera in OpenAtIndex.
  if (Canvas3D* canvas = TheCanvas3D()) canvas->ReactivateMainCamera();
}

bool Menu::Back() {
  if (!opened) return false;
  Close();
  return true;
}

// Moves the one content panel between this menu and the full-screen container. The flag and the
// icon change even without a content manager.
void Menu::SetFullscreen(bool value) {
  if (value == fullscreen) return;
  fullscreen = value;
  if (fullscreenIcon) fullscreenIcon->SetSpritePath(fullscreen ? minimizeSprite : maximizeSprite);
  if (!contentManager) return;
  Engine::RectTransform* panel = contentManager->RectTransform();
  if (!panel) return;
  panel->SetParent(fullscreen ? fullscreenContainer.Get() : RectTransform(), false);
  // Beside the menu the panel starts 273 from the left, leaving the column uncovered; in full
  // screen it starts at 0.
  panel->SetOffsetMin({fullscreen ? 0.0f : ColumnWidth, 0});
  panel->SetOffsetMax({0, 0});
  // Comes last because the content has to fit the parent and offsets just set.
  contentManager->ForceResizeContent();
}

}  // namespace Game
