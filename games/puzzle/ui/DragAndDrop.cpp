/*
 * Runs one drag at a time as a small state machine stepped by Update. A press stores the menu item
 * in draggedMenuItem, StartDragComponent trades it for a spawned copy and the target part in the
 * model, DragCurrentComponent moves the copy, and the release ends in
 * CompleteDraggingCurrentComponent or ReturnDraggedCopy. The target part is not moved here and
 * serves as the goal; the copy is what moves and gets destroyed. Menu scrolling and camera control
 * are switched off for the drag, and both ways of ending it switch them on again.
 */
#include "games/puzzle/ui/DragAndDrop.h"

#include "app/App.h"
#include "games/puzzle/ComponentManager.h"
#include "games/puzzle/ModelComponent.h"
#include "games/puzzle/SceneSingleton.h"
#include "games/puzzle/camera/MainCameraController.h"
#include "games/puzzle/ui/ComponentMenu.h"
#include "games/puzzle/ui/GameUI.h"
#include "games/puzzle/ui/Panels.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/math/Ray.h"
#include "platform/math/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "stagetools/screens/ScreenUtils.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::DragAndDrop, "DragAndDrop")

void DragAndDrop::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("Camera", &DragAndDrop::Camera);
  f.Add("MouseManipulationOffset", &DragAndDrop::MouseManipulationOffset);
  f.Add("solutionTolerance", &DragAndDrop::solutionTolerance);
}

DragAndDrop* DragAndDrop::Instance() { return SceneSingleton<DragAndDrop>::Instance(); }

void DragAndDrop::Start() {
  // The finger hides more of a small screen: the part is held further above it.
  if (!App::Mobile()) {
    currentMouseManipulationOffset = Engine::Vector3(0, 0, 0);
    return;
  }
  const float diagonal = StageTools::Screens::ScreenUtils::DiagonalInches();
  currentMouseManipulationOffset = MouseManipulationOffset;
  // With the content's offset of 60, an 8 inch screen gets 78, a 9 inch one 69, and a larger one
  // keeps 60.
  if (diagonal <= 8) currentMouseManipulationOffset *= 1.3f;
  else if (diagonal <= 9) currentMouseManipulationOffset *= 1.15f;
}

Engine::Vector3 DragAndDrop::ManipulationPoint(Engine::Vector2 mousePosition, const Engine::Vector3& targetPoint) const {
  const Engine::Camera* main = Engine::Camera::Main();
  if (!main) return targetPoint;
  // With an offset of (0, 60, 0), a pointer at (400, 300) casts its ray through (400, 240).
  const Engine::Ray ray = main->ScreenPointToRay(mousePosition - Engine::Vector2(currentMouseManipulationOffset));
  const Engine::Vector3 normal = Camera ? Camera->Forward() : main->transform().Forward();
  const float along = Engine::Dot(ray.Direction(), normal);
  // A ray parallel to the plane has no single meeting point with it, and the division below would
  // be by zero.
  if (along == 0) return ray.Origin();
  // The depth to cover along the normal, divided by the ray's progress per unit: 10 units of depth
  // at 0.8 per unit give a distance of 12.5.
  const float distance = Engine::Dot(targetPoint - ray.Origin(), normal) / along;
  return ray.Origin() + ray.Direction() * distance;
}

Engine::Vector3 DragAndDrop::CurrentManipulationPoint(const Engine::Vector3& targetPoint) const {
  return ManipulationPoint(Engine::Input::MousePosition(), targetPoint);
}

void DragAndDrop::SetInputEnabled(bool enabled) {
  if (MainCameraController* camera = MainCameraController::Instance()) camera->SetModelManipulationEnabled(enabled);
}

void DragAndDrop::Update() {
  // Comes before the early returns below, so a returning copy keeps gliding while a new press or
  // drag is handled.
  StepReturn();
  GameUI* ui = GameUI::Instance();
  const bool overUi = ui && ui->IsPointerOverUIObject();
  // Off the interface, the camera gets control back only when no drag is running, as the drag
  // itself turned it off.
  if (overUi) SetInputEnabled(false);
  else if (!draggingModelComponent) SetInputEnabled(true);

  if (draggingModelComponent && Engine::Input::TouchCount() >= 2) {
    CancelDraggingCurrentComponent();
    return;
  }
  if (Engine::Input::GetMouseButtonDown(0)) {
    ComponentMenuItem* item = ui ? ui->GetMenuItemUnderCursor() : nullptr;
    if (item && item->ReadyToSolve()) draggedMenuItem = item;
    // The press only arms the item; the drag begins in a later frame at the earliest.
    return;
  }
  if (draggedMenuItem && !draggedModelComponent && !overUi && draggedMenuItem->Projector() &&
      draggedMenuItem->Projector()->ModelComponentInModel())
    StartDragComponent(*draggedMenuItem->Projector()->ModelComponentInModel());
  if (draggingModelComponent) DragCurrentComponent();
  // The copy has just been moved for this frame, so the release is judged at the latest pointer
  // position and after any swap to a partner.
  if (draggingModelComponent && Engine::Input::GetMouseButtonUp(0)) {
    ModelComponent* partner = nullptr;
    if (IsDraggedComponentSolved(partner)) CompleteDraggingCurrentComponent();
    else ReturnDraggedCopy();
  }
}

void DragAndDrop::StartDragComponent(ModelComponent& targetComponent) {
  // Left set, it would make Update start the drag anew once the copy is gone.
  draggedMenuItem = nullptr;
  GameUI* ui = GameUI::Instance();
  if (ui && ui->ComponentMenu()) {
    if (Engine::ScrollRect* scroll = ui->ComponentMenu()->ScrollRect()) scroll->StopMovement();
    ui->ComponentMenu()->SetScrollingEnabled(false);
  }
  SetInputEnabled(false);
  ComponentManager* manager = ComponentManager::Instance();
  draggedModelComponent = manager ? manager->SpawnComponentAtMousePos(targetComponent) : nullptr;
  targetModelComponent = &targetComponent;
  draggingModelComponent = draggedModelComponent != nullptr;
  if (ui) {
    ui->DisplayComponentName(&targetComponent);
    if (ui->ComponentDescription() && ui->ComponentDescription()->Dismisser())
      ui->ComponentDescription()->Dismisser()->Dismiss();
  }
}

void DragAndDrop::DragCurrentComponent() {
  if (!draggedModelComponent || !targetModelComponent) return;
  // Placed afresh from the pointer each time, so a snapped copy can come loose again: at a
  // tolerance of 0.6, a pointer 0.5 away shows it in place, and one 0.7 away shows it under the
  // pointer.
  draggedModelComponent->SetManipulationPosition(CurrentManipulationPoint(targetModelComponent->ManipulationPosition()));
  ModelComponent* partner = nullptr;
  if (!IsDraggedComponentSolved(partner)) return;
  if (partner) {
    SwapDraggedComponentFor(*partner);
    if (draggedModelComponent) draggedModelComponent->SetManipulationPosition(partner->ManipulationPosition());
  } else {
    draggedModelComponent->SetManipulationPosition(targetModelComponent->ManipulationPosition());
  }
}

bool DragAndDrop::IsComponentSolvedByDistance(const ModelComponent& modelComponent,
                                              const ModelComponent& targetComponent) const {
  return Engine::Distance(modelComponent.ManipulationPosition(), targetComponent.ManipulationPosition()) <=
         solutionTolerance;
}

// Tests the pointer in the partner's own plane instead of the copy's position. The copy moves in
// the target's plane, so with a partner 3 units deeper it would stay at least 3 away even when
// seen right over it.
bool DragAndDrop::IsComponentSolvedByPlane(const ModelComponent& targetComponent) const {
  const Engine::Vector3 place = targetComponent.ManipulationPosition();
  return Engine::Distance(CurrentManipulationPoint(place), place) <= solutionTolerance;
}

bool DragAndDrop::IsDraggedComponentSolved(ModelComponent*& partnerSolution) const {
  partnerSolution = nullptr;
  if (!draggedModelComponent || !targetModelComponent) return false;
  // The part's own place is tried first; after it, the first partner in list order within
  // tolerance wins.
  if (IsComponentSolvedByDistance(*draggedModelComponent, *targetModelComponent)) return true;
  for (const auto& partner : targetModelComponent->PartnerComponents()) {
    if (partner && IsComponentSolvedByPlane(*partner)) {
      partnerSolution = partner.Get();
      return true;
    }
  }
  return false;
}

void DragAndDrop::SwapDraggedComponentFor(ModelComponent& newComponentToDrag) {
  // Must come first: StartDragComponent overwrites the reference to the old copy, which would then
  // stay in the scene.
  CancelDraggingCurrentComponent();
  StartDragComponent(newComponentToDrag);
}

void DragAndDrop::CompleteDraggingCurrentComponent() {
  GameUI* ui = GameUI::Instance();
  if (ui && ui->ComponentMenu()) ui->ComponentMenu()->SetScrollingEnabled(true);
  SetInputEnabled(true);
  if (draggedModelComponent) Engine::Destroy(&draggedModelComponent->gameObject());
  draggedModelComponent = nullptr;
  draggingModelComponent = false;
  ModelComponent* target = targetModelComponent.Get();
  targetModelComponent = nullptr;
  if (!target) return;
  Engine::Log::Info("Puzzle part placed: " + target->Id());
  if (ui) ui->DisplayComponentDescription(target);
  // Partners count as solved together with the part and lose their menu items too, before the
  // manager moves on.
  SetComponentSolved(*target, true);
  RemoveMenuItem(*target, true);
  if (ComponentManager* manager = ComponentManager::Instance()) manager->StartSolvingNextComponent(false);
}

void DragAndDrop::CancelDraggingCurrentComponent() {
  GameUI* ui = GameUI::Instance();
  if (ui && ui->ComponentMenu()) ui->ComponentMenu()->SetScrollingEnabled(true);
  SetInputEnabled(true);
  draggedMenuItem = nullptr;
  if (draggedModelComponent) Engine::Destroy(&draggedModelComponent->gameObject());
  draggedModelComponent = nullptr;
  targetModelComponent = nullptr;
  draggingModelComponent = false;
}

void DragAndDrop::ReturnDraggedCopy() {
  ModelComponent* copy = draggedModelComponent.Get();
  ModelComponent* target = targetModelComponent.Get();
  // Detached before the cancel, which would otherwise destroy the copy that is to glide.
  draggedModelComponent = nullptr;
  CancelDraggingCurrentComponent();
  if (!copy) return;
  if (returningCopy) Engine::Destroy(&returningCopy->gameObject());
  const Engine::Vector3 from = copy->ManipulationPosition();
  // Without a menu item to aim at, the copy rests where it was dropped for ReturnSeconds and then
  // vanishes.
  Engine::Vector3 home = from;
  GameUI* ui = GameUI::Instance();
  ComponentMenuItem* item = ui && ui->ComponentMenu() && target ? ui->ComponentMenu()->GetMenuItemOfComponent(*target) : nullptr;
  if (auto* rect = item ? dynamic_cast<Engine::RectTransform*>(&item->transform()) : nullptr) {
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // ManipulationPoint subtracts the finger offset, so adding it here aims at the item's centre
    // itself. Passing the drop position keeps the copy in the plane it was dropped in.
    home = ManipulationPoint(Engine::Vector2(centre) + Engine::Vector2(currentMouseManipulationOffset), from);
  }
  returningCopy = copy;
  returnEasing.emplace(from, home, ReturnSeconds, StageTools::Easing::EasingType::OutCubic);
}

void DragAndDrop::StepReturn() {
  if (!returnEasing) return;
  returnEasing->Update();
  if (returningCopy) returningCopy->SetManipulationPosition(returnEasing->Value());
  if (!returnEasing->Finished()) return;
  returnEasing.reset();
  if (returningCopy) Engine::Destroy(&returningCopy->gameObject());
  returningCopy = nullptr;
}

void DragAndDrop::OnDisable() {
  // Update does not run on a disabled component, so the copy would hang halfway; it is removed at
  // once instead.
  returnEasing.reset();
  if (returningCopy) Engine::Destroy(&returningCopy->gameObject());
  returningCopy = nullptr;
}

void DragAndDrop::SetComponentSolved(ModelComponent& component, bool includePartners) {
  component.SetSolved(true);
  if (!includePartners) return;
  for (const auto& partner : component.PartnerComponents())
    if (partner) partner->SetSolved(true);
}

void DragAndDrop::RemoveMenuItem(const ModelComponent& component, bool includePartners) {
  GameUI* ui = GameUI::Instance();
  Game::Puzzle::ComponentMenu* menu = ui ? ui->ComponentMenu() : nullptr;
  if (!menu) return;
  menu->RemoveMenuItem(component);
  if (!includePartners) return;
  for (const auto& partner : component.PartnerComponents())
    if (partner) menu->RemoveMenuItem(*partner);
}

}  // namespace Game::Puzzle
