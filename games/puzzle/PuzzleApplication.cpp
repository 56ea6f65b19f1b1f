/*
 * Runs one visit to the puzzle from Start to Exit. Init scales the canvas, creates the model and
 * prepares the interface, then plays the intro or goes straight to solving. The intro is a chain
 * of callbacks, each started by the end of the step before, that leads through ShowIntroText to
 * StartSolving. StartSolving hands over to ComponentManager, and FinishSolving plays the outro and
 * opens the model for observation. Callbacks that run later hold an Engine::Ref to the controller
 * and test it first, because the scene may be gone by then.
 */
#include "games/puzzle/PuzzleApplication.h"

#include "app/App.h"
#include "games/puzzle/ComponentManager.h"
#include "games/puzzle/PuzzleModel.h"
#include "games/puzzle/SceneSingleton.h"
#include "games/puzzle/camera/CameraTarget.h"
#include "games/puzzle/camera/DeviceRotation.h"
#include "games/puzzle/camera/MainCameraController.h"
#include "games/puzzle/camera/RotationalCameraControl.h"
#include "games/puzzle/ui/ComponentMenu.h"
#include "games/puzzle/ui/DragAndDrop.h"
#include "games/puzzle/ui/GameUI.h"
#include "games/puzzle/ui/Panels.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/CanvasScaler.h"
#include "stagetools/screens/ScreenUtils.h"
#include "stagetools/utils/NumberFormat.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::PuzzleApplication, "PuzzleApplication")

namespace {
constexpr float DesktopDensity = 96;
constexpr float MobileDensity = 160;

// Accepts null, so a model whose preview template was not found goes through solving and the outro
// without extra checks at the calls.
void Show(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void PuzzleApplication::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("modelTemplates", &PuzzleApplication::modelTemplates);
  f.Add("modelPreviewTemplates", &PuzzleApplication::modelPreviewTemplates);
  f.Add("canvas", &PuzzleApplication::canvas);
  f.Add("DebugModelTemplateName", &PuzzleApplication::DebugModelTemplateName);
  f.Add("DebugSkipIntro", &PuzzleApplication::DebugSkipIntro);
  f.Add("DebugSkipSolving", &PuzzleApplication::DebugSkipSolving);
}

PuzzleApplication* PuzzleApplication::Instance() { return SceneSingleton<PuzzleApplication>::Instance(); }

void PuzzleApplication::Start() { Init(); }

void PuzzleApplication::Update() {
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  if (GameUI* ui = GameUI::Instance()) ui->BackButtonHandler();
}

// The order matters: InitModel gives ComponentManager the model before InitUI asks the same
// manager to generate the menu items. When InitModel fails, neither the interface nor the intro is
// started.
void PuzzleApplication::Init() {
  if (auto* rotation = GetComponent<DeviceRotation>()) rotation->TurnOnAutorotation();
  SetCanvasScaleFromDpi();
  if (DragAndDrop* dragAndDrop = DragAndDrop::Instance()) dragAndDrop->gameObject().SetActive(false);
  if (!InitModel()) {
    // Beyond an empty scene: back where the visitor came from.
    if (App::Instance()) Exit();
    return;
  }
  InitUI();
  if (DebugSkipIntro) {
    StartSolving();
    return;
  }
  RunIntro();
}

void PuzzleApplication::RunIntro() {
  Engine::Ref<PuzzleApplication> self(this);
  model->Disassemble([self] {
    MainCameraController* camera = MainCameraController::Instance();
    if (!self || !camera) return;
    // A full turn of -360 degrees brings the camera back to the angle it started from, so the zoom
    // that follows begins at the same view.
    camera->Orbit(IntroOrbitSeconds, FullTurn, [self] {
      MainCameraController* zoom = MainCameraController::Instance();
      if (!self || !self->model || !zoom) return;
      // The zoom and the assembly start together. The zoom has no callback: the intro goes on when
      // the assemble animation ends, however that compares with the zoom's 4 seconds.
      zoom->ZoomToSolve(IntroZoomSeconds, nullptr);
      self->model->Assemble([self] {
        if (self) self->ShowIntroText();
      });
    });
  });
}

std::string PuzzleApplication::GetModelTemplateName() const {
  const App* app = App::Instance();
  // With an App the scene parameter is used even if it is empty, and the lookup then decides;
  // DebugModelTemplateName counts only when the scene runs without an App.
  return app ? app->CurrentSceneParam() : DebugModelTemplateName;
}

Engine::GameObject* PuzzleApplication::FindTemplate(const std::vector<Engine::Ref<Engine::GameObject>>& templates,
                                                    const std::string& name) {
  // Empty references are skipped, the name must match exactly, and of two templates with the same
  // name the first one wins.
  for (const auto& candidate : templates)
    if (candidate && candidate->Name() == name) return candidate.Get();
  return nullptr;
}

Engine::GameObject* PuzzleApplication::GetModelTemplate(const std::string& name) const {
  return FindTemplate(modelTemplates, name);
}

Engine::GameObject* PuzzleApplication::GetModelPreviewTemplate(const std::string& name) const {
  return FindTemplate(modelPreviewTemplates, name);
}

// Goes down through all children, so the whole instance and not just its root ends up on the
// layer.
void PuzzleApplication::SetLayerRecursively(Engine::GameObject& object, int layerNumber) {
  object.SetLayer(layerNumber);
  for (Engine::Transform* child : object.transform().Children()) SetLayerRecursively(child->gameObject(), layerNumber);
}

// A missing model template or a template without PuzzleModel on its root object returns false and
// ends the start-up. A missing preview is only logged, and the puzzle runs without it.
bool PuzzleApplication::InitModel() {
  const std::string name = GetModelTemplateName();
  Engine::GameObject* modelTemplate = GetModelTemplate(name);
  if (!modelTemplate) {
    Engine::Log::Error("Nenalezena sablona modelu \"" + name + "\". Zkontroluj objekt PuzzleApplication.");
    return false;
  }
  Engine::GameObject* instance = Engine::Instantiate(modelTemplate, Engine::Vector3(0, 0, 0), Engine::IdentityRotation());
  SetLayerRecursively(*instance, Engine::Layers::NameToLayer(ModelLayerName));
  model = instance->GetComponent<PuzzleModel>();
  if (!model) {
    Engine::Log::Error("Sablona modelu \"" + name + "\" nema PuzzleModel. Zkontroluj objekt PuzzleApplication.");
    return false;
  }
  Engine::Log::Info("Puzzle model: " + name);
  ComponentManager* manager = ComponentManager::Instance();
  if (manager) manager->SetModel(model);
  if (MainCameraController* camera = MainCameraController::Instance())
    if (RotationalCameraControl* control = camera->MainRotationalCameraControl()) {
      control->SetInitialCameraTarget(model->GetCameraTarget());
      control->SetCameraTarget(model->GetCameraTarget(), false);
    }
  // The suffix is joined without a space: the model "Parni turbina" needs a preview template named
  // "Parni turbinaPreview".
  if (Engine::GameObject* previewTemplate = GetModelPreviewTemplate(name + PreviewSuffix)) {
    preview = Engine::Instantiate(previewTemplate, Engine::Vector3(0, 0, 0), Engine::IdentityRotation());
    // Stays hidden during the intro; StartSolving shows it and FinishSolving hides it again.
    preview->SetActive(false);
    if (manager) manager->SetModelPreview(preview);
  } else {
    Engine::Log::Error("Nenalezena sablona nahledu \"" + name + PreviewSuffix + "\". Zkontroluj objekt PuzzleApplication.");
  }
  // Keeps clicks on details without effect until the outro orbit has ended and turns observation
  // on.
  model->SetObservationEnabled(false);
  if (model->skybox) Engine::RenderSettings::SetSkybox(model->skybox);
  if (model->lightingCustomReflection) Engine::RenderSettings::SetCustomReflection(model->lightingCustomReflection);
  return true;
}

void PuzzleApplication::InitUI() {
  GameUI* ui = GameUI::Instance();
  if (!ui) return;
  ComponentManager* manager = ComponentManager::Instance();
  if (manager && ui->ComponentMenu() && ui->ComponentMenu()->MenuItemsContainer())
    manager->GenerateComponentMenuItems(*ui->ComponentMenu()->MenuItemsContainer());
  ui->SetAssembleToggleShown(false);
  // Hidden only after the menu items have been generated; ShowIntroText shows the interface again
  // once the model is back together.
  ui->gameObject().SetActive(false);
}

void PuzzleApplication::ShowIntroText() {
  GameUI* ui = GameUI::Instance();
  if (ui) ui->gameObject().SetActive(true);
  // Without a start text or an interface there is no dialog whose answer could start the solving,
  // so it starts at once. StartSolving itself returns when there is no model.
  if (!model || model->StartText().empty() || !ui) {
    StartSolving();
    return;
  }
  GameUI::ShowPanelText(ui->ComponentName(), model->DisplayName());
  Engine::Ref<PuzzleApplication> self(this);
  // The dialog's answer is ignored: whatever string it passes, solving begins.
  ui->ShowOkDialog(model->StartText(), [self](const std::string&) {
    if (self) self->StartSolving();
  });
}

void PuzzleApplication::StartSolving() {
  if (!model) return;
  if (DebugSkipSolving) {
    model->SetSolved(true);
  } else {
    // Parts count as solved from construction, so all are cleared first and those marked
    // SolvedOnStart are solved again after that. In the reverse order the clearing would undo
    // them.
    model->SetSolved(false);
    model->SolveStartingComponents();
  }
  Show(preview, true);
  // Active before the first offer: a model solved from the start finishes inside it.
  if (DragAndDrop* dragAndDrop = DragAndDrop::Instance()) dragAndDrop->gameObject().SetActive(true);
  if (ComponentManager* manager = ComponentManager::Instance()) manager->StartSolvingNextComponent(true);
}

void PuzzleApplication::FinishSolving() {
  Engine::Log::Info("Puzzle solved");
  Show(preview, false);
  if (DragAndDrop* dragAndDrop = DragAndDrop::Instance()) dragAndDrop->gameObject().SetActive(false);
  GameUI* ui = GameUI::Instance();
  if (ui && ui->ComponentMenu()) ui->ComponentMenu()->gameObject().SetActive(false);
  MainCameraController* camera = MainCameraController::Instance();
  if (!camera) return;
  // Zoom and orbit start together and both get 5 seconds. Only the orbit carries a callback, so
  // the steps that open the finished model run once, after the turn.
  camera->ZoomToOverview(OutroSeconds, nullptr);
  Engine::Ref<PuzzleApplication> self(this);
  camera->Orbit(OutroSeconds, FullTurn, [self] {
    GameUI* gameUi = GameUI::Instance();
    MainCameraController* mainCamera = MainCameraController::Instance();
    if (!self || !self->model) return;
    if (gameUi) {
      gameUi->SetAssembleToggleShown(true);
      if (gameUi->ComponentDescription() && gameUi->ComponentDescription()->Dismisser())
        gameUi->ComponentDescription()->Dismisser()->Dismiss();
      GameUI::ShowPanelText(gameUi->ComponentName(), self->model->DisplayName());
    }
    if (mainCamera) mainCamera->SetModelManipulationEnabled(true);
    // From here on a click on a detail can zoom the camera; doing this before the orbit ended
    // would let a click start a zoom in the middle of it.
    self->model->SetObservationEnabled(true);
    if (gameUi && !self->model->FinishText().empty()) gameUi->ShowOkDialog(self->model->FinishText(), nullptr);
  });
}

void PuzzleApplication::Exit() {
  // Rotation is released before going back, so the screen the visitor returns to is no longer held
  // to landscape.
  if (auto* rotation = GetComponent<DeviceRotation>()) rotation->RevertDeviceRotation();
  if (App* app = App::Instance()) app->Back();
}

float PuzzleApplication::UpdateCanvasScaleFromTabletDiagonal(float scale) {
  return App::UpdateCanvasScaleFromTabletDiagonal(scale);
}

void PuzzleApplication::SetCanvasScaleFromDpi() {
  const bool mobile = App::Mobile();
  const float reference = mobile ? MobileDensity : DesktopDensity;
  const float density = StageTools::Screens::ScreenUtils::Dpi();
  // A mobile screen of 320 dpi gives 320 / 160 = 2 before the tablet adjustment. A desktop passes
  // 1 whatever its density, so its reference of 96 appears only in the log line.
  canvasScale = UpdateCanvasScaleFromTabletDiagonal(mobile ? density / MobileDensity : 1.0f);
  if (canvas) canvas->SetScaleFactor(canvasScale);
  using StageTools::Utils::FormatGeneral;
  Engine::Log::Info("DPI: " + FormatGeneral(density) + "; Platform: " + (mobile ? "mobile" : "desktop") +
                    "; Default Platform DPI: " + FormatGeneral(reference) + "; Scale: " + FormatGeneral(canvasScale));
}

}  // namespace Game::Puzzle
