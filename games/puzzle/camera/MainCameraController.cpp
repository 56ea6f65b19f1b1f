/*
 * Runs timed camera moves by writing yaw and distance into the orbit control on the same object,
 * which then places the camera. Orbit and Zoom switch manipulation off and start an easing; Update
 * feeds its value to the control frame by frame, while FinishMove waits for the same duration and
 * gives manipulation back. The detail view works without these easings: ZoomOnComponentDetail and
 * ZoomToOverview change the control's target, and currentDetail records which of the two views is
 * shown.
 */
#include "games/puzzle/camera/MainCameraController.h"

#include "games/puzzle/ComponentManager.h"
#include "games/puzzle/ModelComponentDetail.h"
#include "games/puzzle/PuzzleModel.h"
#include "games/puzzle/SceneSingleton.h"
#include "games/puzzle/camera/RotationalCameraControl.h"
#include "games/puzzle/ui/GameUI.h"
#include "games/puzzle/ui/Panels.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::MainCameraController, "MainCameraController")

using StageTools::Easing::EasingType;

namespace {
PuzzleModel* Model() {
  ComponentManager* manager = ComponentManager::Instance();
  return manager ? manager->Model() : nullptr;
}
}  // namespace

MainCameraController* MainCameraController::Instance() { return SceneSingleton<MainCameraController>::Instance(); }

RotationalCameraControl* MainCameraController::MainRotationalCameraControl() const {
  return GetComponent<RotationalCameraControl>();
}

// The flag is stored even when there is no orbit control, so ModelManipulationEnabled still
// reports the requested value.
void MainCameraController::SetModelManipulationEnabled(bool value) {
  modelManipulationEnabled = value;
  RotationalCameraControl* control = MainRotationalCameraControl();
  if (!control) return;
  control->SetUserInputEnabled(value);
  if (!value) control->RestartInput();
}

// Restores the value captured before the move, so a move begun with manipulation off leaves it
// off. The callback comes last and may therefore change manipulation itself.
Engine::Routine MainCameraController::FinishMove(float duration, bool manipulationBefore,
                                                 AnimationCompleteCallback callback) {
  co_await Engine::WaitForSeconds(duration);
  SetModelManipulationEnabled(manipulationBefore);
  if (callback) callback();
}

void MainCameraController::Orbit(float duration, float angle, AnimationCompleteCallback callback) {
  RotationalCameraControl* control = MainRotationalCameraControl();
  if (!control) return;
  const bool before = modelManipulationEnabled;
  SetModelManipulationEnabled(false);
  // The end angle is not wrapped: from 300 with an angle of 90 the easing runs to 390, so the
  // camera turns the requested way instead of back to 30.
  orbitEasing.emplace(control->horizontalRotation, control->horizontalRotation + angle, duration, EasingType::InOutQuad);
  StartRoutine(FinishMove(duration, before, std::move(callback)));
}

void MainCameraController::Zoom(float distance, float duration, AnimationCompleteCallback callback) {
  RotationalCameraControl* control = MainRotationalCameraControl();
  if (!control) return;
  const bool before = modelManipulationEnabled;
  SetModelManipulationEnabled(false);
  zoomEasing.emplace(control->distance, distance, duration, EasingType::InOutQuad);
  StartRoutine(FinishMove(duration, before, std::move(callback)));
}

void MainCameraController::ZoomToSolve(float duration, AnimationCompleteCallback callback) {
  if (PuzzleModel* model = Model()) Zoom(model->solvingCameraDistance, duration, std::move(callback));
}

void MainCameraController::ZoomToOverview(float duration, AnimationCompleteCallback callback) {
  if (!currentDetail) {
    if (PuzzleModel* model = Model()) Zoom(model->overviewCameraDistance, duration, std::move(callback));
    return;
  }
  if (RotationalCameraControl* control = MainRotationalCameraControl())
    control->SetCameraTarget(control->InitialCameraTarget(), false);
  if (PuzzleModel* model = Model()) model->ShowAllComponentDetails();
  currentDetail = nullptr;
  if (GameUI* ui = GameUI::Instance()) {
    if (ui->ComponentName() && ui->ComponentName()->Dismisser()) ui->ComponentName()->Dismisser()->Dismiss();
    ui->SetAssembleToggleShown(true);
  }
}

void MainCameraController::ZoomOnComponentDetail(ModelComponentDetail* detail) {
  // A second request for the detail already shown is ignored, so its flight does not start again.
  if (!detail || detail == currentDetail.Get()) return;
  currentDetail = detail;
  if (RotationalCameraControl* control = MainRotationalCameraControl()) control->SetCameraTarget(detail->CameraTarget(), true);
  if (PuzzleModel* model = Model()) model->HideAllExceptDetail(detail);
  if (GameUI* ui = GameUI::Instance()) {
    ui->DisplayComponentDetailName(detail);
    ui->SetAssembleToggleShown(false);
  }
}

void MainCameraController::Update() {
  RotationalCameraControl* control = MainRotationalCameraControl();
  if (!control) return;
  if (orbitEasing) {
    orbitEasing->Update();
    control->horizontalRotation = orbitEasing->Value();
    if (orbitEasing->Finished()) orbitEasing.reset();
  }
  if (zoomEasing) {
    zoomEasing->Update();
    // Both distances are written because the control keeps moving distance towards targetDistance;
    // with distance alone it would be drawn back to the old zoom.
    control->distance = control->targetDistance = zoomEasing->Value();
    if (zoomEasing->Finished()) zoomEasing.reset();
  }
}

}  // namespace Game::Puzzle
