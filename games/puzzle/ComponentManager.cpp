/*
 * Drives the puzzle from part to part. StartSolvingNextComponent searches the model for the next
 * open part and readies its menu item, or ends the puzzle through PuzzleApplication. Each call
 * searches from the start of the list and keeps no position, so progress lives solely in the
 * parts' solved flags. The model has to be set first; until then the menu stays empty and nothing
 * is offered.
 */
#include "games/puzzle/ComponentManager.h"

#include "games/puzzle/ModelComponent.h"
#include "games/puzzle/PuzzleApplication.h"
#include "games/puzzle/PuzzleModel.h"
#include "games/puzzle/SceneSingleton.h"
#include "games/puzzle/ui/ComponentMenu.h"
#include "games/puzzle/ui/DragAndDrop.h"
#include "games/puzzle/ui/GameUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::ComponentManager, "ComponentManager")

void ComponentManager::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("ComponentMenuProjectorTemplate", &ComponentManager::ComponentMenuProjectorTemplate);
}

void ComponentManager::SetModel(PuzzleModel* value) { _model = value; }
void ComponentManager::SetModelPreview(Engine::GameObject* value) { _modelPreview = value; }

ComponentManager* ComponentManager::Instance() { return SceneSingleton<ComponentManager>::Instance(); }

// The index advances for created items alone, so parts hidden from the menu leave no gap in the
// numbering.
void ComponentManager::GenerateComponentMenuItems(Engine::Transform& parent) {
  if (!Model()) return;
  int index = 0;
  for (const auto& component : Model()->ModelComponents())
    if (component && component->VisibleInComponentMenu) ComponentMenuItem::CreateNew(*component, index++, parent);
}

void ComponentManager::StartSolving() { StartSolvingNextComponent(true); }

void ComponentManager::StartSolvingNextComponent(bool displayComponentName) {
  if (!Model()) return;
  for (const auto& component : Model()->ModelComponents()) {
    if (component && !component->Solved() && component->VisibleInComponentMenu) {
      StartSolvingComponent(*component, displayComponentName);
      return;
    }
  }
  // Reached when no menu part is open. The model is asked separately because the loop passes over
  // hidden parts, which may still be unsolved.
  if (Model()->Solved())
    if (PuzzleApplication* application = PuzzleApplication::Instance()) application->FinishSolving();
}

// Does nothing, not even show the name, when the UI, its menu or the part's item is missing.
void ComponentManager::StartSolvingComponent(ModelComponent& modelComponent, bool displayComponentName) {
  GameUI* ui = GameUI::Instance();
  ComponentMenuItem* item = ui && ui->ComponentMenu() ? ui->ComponentMenu()->GetMenuItemOfComponent(modelComponent) : nullptr;
  if (!item) return;
  item->SetReadyToSolve(true);
  if (displayComponentName) ui->DisplayComponentName(&modelComponent);
}

// Returns null when there is no model or no part has this id.
ModelComponent* ComponentManager::SpawnComponentAtMousePos(const std::string& targetComponentId) {
  ModelComponent* target = Model() ? Model()->GetModelComponentById(targetComponentId) : nullptr;
  return target ? SpawnComponentAtMousePos(*target) : nullptr;
}

// The copy starts at the part's own place and rotation and is then shifted so that its grab point,
// not its origin, lies at the pointer. Without a DragAndDrop the point is the part's own grab
// point, so the copy stays where the part is.
ModelComponent* ComponentManager::SpawnComponentAtMousePos(ModelComponent& targetComponent) {
  DragAndDrop* dragAndDrop = DragAndDrop::Instance();
  const Engine::Vector3 grab = targetComponent.ManipulationPosition();
  const Engine::Vector3 point = dragAndDrop ? dragAndDrop->CurrentManipulationPoint(grab) : grab;
  Engine::GameObject* copy = Engine::Instantiate(&targetComponent.gameObject(), targetComponent.transform().Position(),
                                                 targetComponent.transform().Rotation());
  auto* component = copy->GetComponent<ModelComponent>();
  component->SetManipulationPosition(point);
  // Turns on the copy's renderers, since those of an unsolved part are off. The part itself stays
  // unsolved.
  component->SetSolved(true);
  return component;
}

}  // namespace Game::Puzzle
