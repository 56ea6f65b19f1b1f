#pragma once
// Runs the solving sequence of the puzzle: offers the parts one at a time in the model's order,
// spawns the dragged copy of a part, and finishes the puzzle when the last part is placed.
// Holds the model, its transparent preview and the template of the menu image projectors,
// which stand below its own object.
// Content: {"type": "ComponentManager", "ComponentMenuProjectorTemplate": {"template": "Templates/Puzzle/Projektor"}}
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Puzzle {

class ModelComponent;
class PuzzleModel;

class ComponentManager : public Engine::Component {
 public:
  static ComponentManager* Instance();

  PuzzleModel* Model() const { return _model.Get(); }
  void SetModel(PuzzleModel* value);
  Engine::GameObject* ModelPreview() const { return _modelPreview.Get(); }
  void SetModelPreview(Engine::GameObject* value);

  // One menu item per part shown in the menu, in the model's order.
  void GenerateComponentMenuItems(Engine::Transform& parent);
  void StartSolving();
  // Offers the first part that is neither solved nor hidden from the menu; finishes the puzzle
  // when there is none and the model is solved.
  void StartSolvingNextComponent(bool displayComponentName);
  void StartSolvingComponent(ModelComponent& modelComponent, bool displayComponentName);
  // A visible copy of the part at the pointer's manipulation point (see DragAndDrop).
  ModelComponent* SpawnComponentAtMousePos(const std::string& targetComponentId);
  ModelComponent* SpawnComponentAtMousePos(ModelComponent& targetComponent);

  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> ComponentMenuProjectorTemplate;

 private:
  Engine::Ref<PuzzleModel> _model;
  Engine::Ref<Engine::GameObject> _modelPreview;
};

}  // namespace Game::Puzzle
