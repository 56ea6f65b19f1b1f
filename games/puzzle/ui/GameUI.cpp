/*
 * Gives the rest of the puzzle one point of access to its interface through Instance(). Part texts
 * are looked up with TextOf and pass through ShowPanelText, which shows or dismisses the panel by
 * whether there is text. Both dialogs run through ShowDialog, which wraps the caller's callback so
 * that the dialogs close before the answer is delivered. The back button and the assemble toggle
 * are wired in Awake and unhooked in OnDestroy, and act on the camera, the model or the
 * application.
 */
#include "games/puzzle/ui/GameUI.h"

#include "app/App.h"
#include "games/puzzle/ModelComponent.h"
#include "games/puzzle/ModelComponentDetail.h"
#include "games/puzzle/PuzzleApplication.h"
#include "games/puzzle/PuzzleModel.h"
#include "games/puzzle/ComponentManager.h"
#include "games/puzzle/SceneSingleton.h"
#include "games/puzzle/camera/MainCameraController.h"
#include "games/puzzle/ui/ComponentMenu.h"
#include "games/puzzle/ui/ConfirmDialog.h"
#include "games/puzzle/ui/Panels.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "scene/CameraMath.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::GameUI, "GameUI")

namespace {
constexpr float BackToOverviewSeconds = 3;

// The text of the part, or of its first partner that has one.
template <class Get>
std::string TextOf(const ModelComponent* component, Get get) {
  // No component yields an empty text, which makes ShowPanelText dismiss the panel.
  if (!component) return {};
  if (!get(*component).empty()) return get(*component);
  for (const auto& partner : component->PartnerComponents())
    if (partner && !get(*partner).empty()) return get(*partner);
  return {};
}
}  // namespace

void GameUI::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("componentMenu", &GameUI::_componentMenu);
  f.Add("componentName", &GameUI::_componentName);
  f.Add("componentDescription", &GameUI::_componentDescription);
  f.Add("backButton", &GameUI::_backButton);
  f.Add("assembleToggle", &GameUI::_assembleToggle);
  f.Add("dialogOverlay", &GameUI::_dialogOverlay);
  f.Add("confirmDialog", &GameUI::_confirmDialog);
  f.Add("okDialog", &GameUI::_okDialog);
}

GameUI* GameUI::Instance() { return SceneSingleton<GameUI>::Instance(); }

void GameUI::Awake() {
  if (_backButton) _backButton->onClick.Add([this] { BackButtonHandler(); }, this);
  if (_assembleToggle) _assembleToggle->onValueChanged.Add([this](bool isOn) { AssembleToggleHandler(isOn); }, this);
}

void GameUI::OnDestroy() {
  // The handlers capture a bare this, so they must not outlive the object; the owner given in
  // Awake makes them removable.
  if (_backButton) _backButton->onClick.RemoveOwner(this);
  if (_assembleToggle) _assembleToggle->onValueChanged.RemoveOwner(this);
}

void GameUI::ShowPanelText(SimpleTextPanel* panel, const std::string& text) {
  if (!panel) return;
  Dismisser* dismisser = panel->Dismisser();
  // An empty text leaves the old one in the panel and only hides it; a panel without a Dismisser
  // stays as it is.
  if (text.empty()) {
    if (dismisser) dismisser->Dismiss();
    return;
  }
  panel->SetText(text);
  if (dismisser) dismisser->Show();
}

void GameUI::DisplayComponentName(const ModelComponent* modelComponent) {
  ShowPanelText(ComponentName(), TextOf(modelComponent, [](const ModelComponent& c) { return c.DisplayName(); }));
}

void GameUI::DisplayComponentDescription(const ModelComponent* modelComponent) {
  ShowPanelText(ComponentDescription(), TextOf(modelComponent, [](const ModelComponent& c) { return c.Description(); }));
}

void GameUI::DisplayComponentDetailName(const ModelComponentDetail* detail) {
  // Shares the name panel with the parts, so a detail's name replaces the part's, and a null
  // detail dismisses the panel.
  ShowPanelText(ComponentName(), detail ? detail->DisplayName : std::string());
}

void GameUI::SetAssembleToggleShown(bool shown) {
  if (_assembleToggle) _assembleToggle->gameObject().SetActive(shown);
}

void GameUI::BackButtonHandler() {
  MainCameraController* camera = MainCameraController::Instance();
  // Checked first, so in a detail view of a solved model one press goes to the overview and a
  // later one leaves.
  if (camera && camera->ZoomedToDetail()) {
    camera->ZoomToOverview(BackToOverviewSeconds, nullptr);
    return;
  }
  ComponentManager* manager = ComponentManager::Instance();
  if (manager && manager->Model() && manager->Model()->Solved()) {
    Leave();
    return;
  }
  ShowConfirmDialog(ConfirmExitText, [this](const std::string& answer) {
    // Any other answer, the dialog's "Default" included, keeps the puzzle open.
    if (answer == YesAnswer) Leave();
  });
}

void GameUI::Leave() {
  // With no App instance the whole program quits; with one, only the puzzle application is asked
  // to exit.
  if (!App::Instance()) {
    Engine::Log::Info("Quit");
    Engine::Application::Quit();
    return;
  }
  if (PuzzleApplication* application = PuzzleApplication::Instance()) application->Exit();
}

void GameUI::AssembleToggleHandler(bool isOn) {
  ComponentManager* manager = ComponentManager::Instance();
  PuzzleModel* model = manager ? manager->Model() : nullptr;
  if (!model) return;
  // The toggle and observation stay locked until done runs, so the toggle cannot start a second
  // change over the first.
  if (_assembleToggle) _assembleToggle->SetInteractable(false);
  model->SetObservationEnabled(false);
  // The interface or the model may be gone by the time done runs, so it holds references that it
  // tests before use.
  Engine::Ref<GameUI> self(this);
  Engine::Ref<PuzzleModel> animated(model);
  auto done = [self, animated] {
    if (self && self->_assembleToggle) self->_assembleToggle->SetInteractable(true);
    if (animated) animated->SetObservationEnabled(true);
  };
  if (isOn) model->Assemble(done);
  else model->Disassemble(done);
}

void GameUI::ShowDialog(ConfirmDialog* dialog, const std::string& text, std::function<void(const std::string&)> callback) {
  // Without a dialog nothing is shown and the callback is never called.
  if (!dialog) return;
  if (_dialogOverlay) _dialogOverlay->SetActive(true);
  dialog->gameObject().SetActive(true);
  dialog->SetText(text);
  Engine::Ref<GameUI> self(this);
  dialog->ButtonClickHandler = [self, callback = std::move(callback)](const std::string& answer) {
    // Closing comes before the callback, so that a callback opening the other dialog does not have
    // it hidden again.
    if (self) self->CloseDialogs();
    if (callback) callback(answer);
  };
}

void GameUI::ShowConfirmDialog(const std::string& text, std::function<void(const std::string&)> callback) {
  ShowDialog(_confirmDialog.Get(), text, std::move(callback));
}

void GameUI::ShowOkDialog(const std::string& text, std::function<void(const std::string&)> callback) {
  ShowDialog(_okDialog.Get(), text, std::move(callback));
}

void GameUI::CloseDialogs() {
  if (_confirmDialog) _confirmDialog->gameObject().SetActive(false);
  if (_okDialog) _okDialog->gameObject().SetActive(false);
  if (_dialogOverlay) _dialogOverlay->SetActive(false);
}

bool GameUI::IsPointerOverUIObject() const {
  return CameraMath::OverUserInterface(CameraMath::ReadPrimaryPointer().position);
}

ComponentMenuItem* GameUI::GetMenuItemUnderCursor() const {
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  if (!events) return nullptr;
  // Each hit is searched upwards, since the pointer may strike a child such as the item's image.
  // Hits outside an item are passed over, so something else lying over the menu does not block the
  // search.
  for (const Engine::RaycastResult& hit : events->RaycastAll(CameraMath::ReadPrimaryPointer().position))
    if (hit.gameObject)
      if (auto* item = hit.gameObject->GetComponentInParent<ComponentMenuItem>()) return item;
  return nullptr;
}

}  // namespace Game::Puzzle
