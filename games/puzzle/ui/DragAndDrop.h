#pragma once
// Dragging a part from the menu into the model: a press on the ready menu item arms it, the
// drag starts once the pointer leaves the interface, and the copy moves in the plane through
// the part's place that faces the `Camera` object. Releasing it within `solutionTolerance` of
// its place (or of a partner's place) places it; elsewhere the copy glides back towards its
// menu item and vanishes. A second finger cancels a drag.
// Content: {"type": "DragAndDrop", "Camera": "Main Camera", "MouseManipulationOffset": [0, 60, 0],
//           "solutionTolerance": 0.6}
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "stagetools/easing/Tweens.h"

namespace Engine {
class Transform;
}

namespace Game::Puzzle {

class ComponentMenuItem;
class ModelComponent;

class DragAndDrop : public Engine::Component {
 public:
  static constexpr float ReturnSeconds = 0.35f;

  static DragAndDrop* Instance();

  // The point of the drag plane through targetPoint under the pointer, displaced by the
  // finger offset.
  Engine::Vector3 ManipulationPoint(Engine::Vector2 mousePosition, const Engine::Vector3& targetPoint) const;
  Engine::Vector3 CurrentManipulationPoint(const Engine::Vector3& targetPoint) const;
  void StartDragComponent(ModelComponent& targetComponent);
  void DragCurrentComponent();
  // Placed directly, or through the partner returned in partnerSolution.
  bool IsDraggedComponentSolved(ModelComponent*& partnerSolution) const;
  bool IsComponentSolvedByDistance(const ModelComponent& modelComponent, const ModelComponent& targetComponent) const;
  bool IsComponentSolvedByPlane(const ModelComponent& targetComponent) const;
  void SwapDraggedComponentFor(ModelComponent& newComponentToDrag);
  void CompleteDraggingCurrentComponent();
  void CancelDraggingCurrentComponent();
  static void SetComponentSolved(ModelComponent& component, bool includePartners);
  static void RemoveMenuItem(const ModelComponent& component, bool includePartners);

  bool Dragging() const { return draggingModelComponent; }
  ModelComponent* TargetModelComponent() const { return targetModelComponent.Get(); }
  ModelComponent* DraggedModelComponent() const { return draggedModelComponent.Get(); }
  ComponentMenuItem* DraggedMenuItem() const { return draggedMenuItem.Get(); }
  const Engine::Vector3& CurrentMouseManipulationOffset() const { return currentMouseManipulationOffset; }

  // The copy of a part dropped far from every place, gliding back to the menu.
  ModelComponent* ReturningCopy() const { return returningCopy.Get(); }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Transform> Camera;
  Engine::Vector3 MouseManipulationOffset{0, 0, 0};
  Engine::Vector3 currentMouseManipulationOffset{0, 0, 0};
  float solutionTolerance = 0.6f;
  bool draggingModelComponent = false;
  Engine::Ref<ComponentMenuItem> draggedMenuItem;
  Engine::Ref<ModelComponent> targetModelComponent;
  Engine::Ref<ModelComponent> draggedModelComponent;

 private:
  void SetInputEnabled(bool enabled);
  void ReturnDraggedCopy();
  void StepReturn();

  Engine::Ref<ModelComponent> returningCopy;
  std::optional<StageTools::Easing::Vector3Easing> returnEasing;
};

}  // namespace Game::Puzzle
