/*
 * Runs the phone menu as two layers, a grid of tiles and a content panel over it. SetContentId
 * loads the mappings and fills the grid while it is hidden, Open rebuilds and shows it, and a
 * chosen tile leads to DisplayContent. Back removes the content first and the grid second.
 * DisplayContent captures the main camera, which ContentManagerCloseButtonHandler and Release
 * reactivate. The open state is also published through Menu::MenuOpened, the flag shared with the
 * tablet menu.
 */
#include "app/menu/MenuPhone.h"

#include "app/App.h"
#include "app/AppData.h"
#include "app/Canvas3D.h"
#include "app/content/ContentManager.h"
#include "app/menu/Menu.h"
#include "app/menu/MenuPhoneButton.h"
#include "app/popups/Popup.h"
#include "app/screens/MainScreen.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "scene/FilterObject.h"
#include "stagetools/core/Locale.h"
#include "stagetools/ui/layout/ResponsiveContent.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MenuPhone, "MenuPhone")

void MenuPhone::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("menuButton", &MenuPhone::menuButton);
  f.Add("contentManager", &MenuPhone::contentManager);
  f.Add("menuPhoneButton", &MenuPhone::menuPhoneButton);
  f.Add("responsiveGridContent", &MenuPhone::responsiveGridContent);
  f.Add("backButton", &MenuPhone::backButton);
}

namespace {
Canvas3D* TheCanvas3D() {
  App* app = App::Instance();
  return app ? app->Canvas3D() : nullptr;
}
}  // namespace

MenuPhone::MenuPhone() {
  OnMessage("ContentManagerCloseButtonHandler", [this](const std::any&) { ContentManagerCloseButtonHandler(); });
}

void MenuPhone::Init() {
  // Only a pattern for the tiles; SetContentId activates the copies.
  if (menuPhoneButton) menuPhoneButton->gameObject().SetActive(false);
  if (menuButton) menuButton->SetActive(false);
  gameObject().SetActive(false);
  opened = false;
}

void MenuPhone::HideContent() {
  if (!contentManager) return;
  contentManager->Release();
  contentManager->Hide();
}

void MenuPhone::Release() {
  // The grid gives up its children before the tile objects are destroyed below, so it is not left
  // holding them.
  if (responsiveGridContent) responsiveGridContent->RemoveAllChilds();
  for (auto& tile : menuButtons) {
    if (!tile) continue;
    tile->Release();
    Engine::Destroy(&tile->gameObject());
  }
  menuButtons.clear();
  // Lets the next SetContentId rebuild even for the same id.
  currentContentId.clear();
  if (menuButton) menuButton->SetActive(false);
  opened = false;
  gameObject().SetActive(false);
  HideContent();
  // Covers a release while content is on screen, when the camera is still captured.
  if (Canvas3D* canvas = TheCanvas3D()) canvas->ReactivateMainCamera();
  Menu::MenuOpened() = false;
  contentMappings.clear();
}

void MenuPhone::SetContentId(const std::string& contentId) {
  if (!currentContentId.empty() && currentContentId == contentId) {
    // For the same id the tiles are kept, and only the visibility of the menu button is brought up
    // to date.
    if (menuButton) menuButton->SetActive(!contentMappings.empty());
    return;
  }
  // Comes before the id is stored, because Release clears it.
  Release();
  currentContentId = contentId;
  App* app = App::Instance();
  contentMappings = app && app->GetAppData() ? app->GetAppData()->GetContentMappingsForId(contentId)
                                             : std::vector<std::shared_ptr<const ContentMapping>>{};
  if (menuButton) menuButton->SetActive(!contentMappings.empty());
  if (!menuPhoneButton || !responsiveGridContent) return;
  Engine::Transform* grid = &responsiveGridContent->transform();
  for (const auto& entry : contentMappings) {
    // The entry still remains in contentMappings, so a tile's index need not match its mapping's
    // index. That is why DisplayContent searches by type.
    if (entry->ButtonType == "Pokus") continue;
    Engine::GameObject* instance = Engine::Instantiate(&menuPhoneButton->gameObject(), grid);
    instance->SetName(menuPhoneButton->gameObject().Name());
    instance->SetActive(true);
    auto* tile = instance->GetComponent<MenuPhoneButton>();
    tile->Init(entry, this);
    if (auto* view = instance->GetComponent<StageTools::UI::ResponsiveChildView>())
      responsiveGridContent->AddChild(view, false);
    menuButtons.emplace_back(tile);
  }
  // One layout pass once all the tiles have been added.
  responsiveGridContent->UpdateLayout();
}

void MenuPhone::Open() {
  MainScreen::HideInfoText();
  if (backButton) {
    // Saved before the next line overwrites it; Close puts this state back.
    backButtonVisible = backButton->ActiveSelf();
    backButton->SetActive(true);
  }
  // The copy is needed because the member is cleared next. Clearing it gets past the same-id exit
  // in SetContentId, so each opening builds the tiles afresh.
  const std::string previous = currentContentId;
  currentContentId.clear();
  SetContentId(previous);
  // These settings must follow SetContentId: the Release inside it deactivates this object and
  // resets both opened and the shared flag, and SetContentId may then turn the menu button on.
  gameObject().SetActive(true);
  opened = true;
  if (menuButton) menuButton->SetActive(false);
  Menu::MenuOpened() = true;
  filterButton = FilterButton::HideActive();
}

// Hides the grid but keeps the id, the mappings and the tiles; only the shown content is released.
void MenuPhone::Close() {
  if (backButton) backButton->SetActive(backButtonVisible);
  HideContent();
  Menu::MenuOpened() = false;
  if (menuButton) menuButton->SetActive(true);
  gameObject().SetActive(false);
  opened = false;
  if (filterButton) filterButton->gameObject().SetActive(true);
  filterButton = nullptr;
}

void MenuPhone::DisplayContent(const std::string& button) {
  // Tested before anything changes, so a refused "Video" leaves the grid and the camera as they
  // were.
  if (button == "Video" && Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) {
    if (MainScreen* screen = MainScreen::Current(); screen && screen->popup)
      screen->popup->Open(StageTools::Core::Locale::GetString("Popup.NetworkUnreachable"), "", nullptr);
    return;
  }
  if (Canvas3D* canvas = TheCanvas3D()) canvas->CaptureMainCamera();
  if (menuButton) menuButton->SetActive(false);
  if (!contentManager) return;
  contentManager->Show();
  // The first entry of the type is shown when several share it.
  for (const auto& entry : contentMappings) {
    if (entry->ButtonType != button) continue;
    contentManager->InitWithContentMapping(*entry);
    return;
  }
}

// Leaves opened and the shared flag alone, since the grid beneath is still open.
void MenuPhone::ContentManagerCloseButtonHandler() {
  HideContent();
  if (Canvas3D* canvas = TheCanvas3D()) canvas->ReactivateMainCamera();
}

bool MenuPhone::Back() {
  // The content lies over the grid, so it goes first: one call returns to the tiles, and a second
  // closes them.
  if (contentManager && contentManager->gameObject().ActiveSelf()) {
    ContentManagerCloseButtonHandler();
    return true;
  }
  if (opened) {
    Close();
    return true;
  }
  return false;
}

}  // namespace Game
