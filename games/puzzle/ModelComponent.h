#pragma once
// One assemblable part of a puzzle model: its identity, texts, partners (placed with it), its
// solved state (its renderers are shown exactly while it is solved), the grab point the user
// holds it by, and the grey look of its menu image while it waits for its turn.
// Content: {"type": "ModelComponent", "id": "Rotor", "displayName": "Rotor", "description": "...",
//           "partnerComponents": ["Stroj/Lozisko"], "DisabledMaterial": "Materials/Puzzle/Neaktivni",
//           "projectorCameraDistance": 6}
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Game::Puzzle {

// Replaces every material of the mesh renderers under an object and puts the originals back.
class MaterialSwapper {
 public:
  explicit MaterialSwapper(Engine::GameObject& sceneObject) : _sceneObject(&sceneObject) {}
  // Captures the materials in use.
  void Init();
  void SwapMaterial(const std::shared_ptr<Engine::Material>& material);
  void RevertToOriginalMaterial();

 private:
  Engine::Ref<Engine::GameObject> _sceneObject;
  bool captured = false;
  std::vector<std::pair<Engine::Ref<Engine::MeshRenderer>, std::vector<std::shared_ptr<Engine::Material>>>>
      _originalMaterials;
};

class ModelComponent : public Engine::Component {
 public:
  ModelComponent();
  ~ModelComponent() override;

  // The id, or the scene object's name when it is empty.
  std::string Id() const;
  const std::string& DisplayName() const { return displayName; }
  const std::string& Description() const { return description; }
  bool Solved() const { return _solved; }
  void SetSolved(bool value);
  bool DisabledInMenu() const { return _disabledInMenu; }
  void SetDisabledInMenu(bool value);
  Engine::Transform* ManipulationPivot() const;
  // The world position of the grab point; setting it moves the part so that its grab point
  // lands on the point.
  Engine::Vector3 ManipulationPosition() const;
  void SetManipulationPosition(const Engine::Vector3& point);
  void SetLocalManipulationPosition(const Engine::Vector3& point);
  const std::vector<Engine::Ref<ModelComponent>>& PartnerComponents() const { return partnerComponents; }

  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::string id;
  std::string displayName;
  std::string description;
  std::vector<Engine::Ref<ModelComponent>> partnerComponents;
  bool VisibleInComponentMenu = true;
  bool SolvedOnStart = false;
  std::shared_ptr<Engine::Material> DisabledMaterial;
  Engine::Ref<Engine::Transform> _manipulationPivot;
  float projectorCameraDistance = 1;

 private:
  Engine::Vector3 PivotOffset() const;

  std::unique_ptr<MaterialSwapper> _materialSwapper;
  bool _solved = true;
  bool _disabledInMenu = false;
};

}  // namespace Game::Puzzle
