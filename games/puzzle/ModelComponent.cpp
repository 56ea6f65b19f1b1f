/*
 * Represents one part of the puzzle: its solved state, its look in the menu and the point by which
 * it is dragged. Being solved and being visible go together, as SetSolved switches the renderers
 * with the flag. Disabling a part in the menu goes through MaterialSwapper, which remembers the
 * original materials so that they can be put back. Positions are set by the manipulation point,
 * from which PivotOffset leads back to the part's origin.
 */
#include "games/puzzle/ModelComponent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::ModelComponent, "ModelComponent")

void MaterialSwapper::Init() {
  _originalMaterials.clear();
  // Set even when the object is gone, so SwapMaterial does not try to capture again.
  captured = true;
  if (!_sceneObject) return;
  for (Engine::MeshRenderer* renderer : _sceneObject->GetComponentsInChildren<Engine::MeshRenderer>(true))
    _originalMaterials.emplace_back(renderer, renderer->SharedMaterials());
}

void MaterialSwapper::SwapMaterial(const std::shared_ptr<Engine::Material>& material) {
  // The originals have to be stored before the first replacement. Later swaps keep that first
  // capture; capturing again would store the replacement as the original.
  if (!captured) Init();
  // Each renderer keeps its number of material slots: one with three materials gets the new
  // material three times.
  for (auto& [renderer, materials] : _originalMaterials)
    if (renderer) renderer->SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(materials.size(), material));
}

// Before any capture the list is empty and this changes nothing.
void MaterialSwapper::RevertToOriginalMaterial() {
  for (auto& [renderer, materials] : _originalMaterials)
    if (renderer) renderer->SetSharedMaterials(materials);
}

ModelComponent::ModelComponent() = default;
ModelComponent::~ModelComponent() = default;

void ModelComponent::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("id", &ModelComponent::id);
  f.Add("displayName", &ModelComponent::displayName);
  f.Add("description", &ModelComponent::description);
  f.Add("partnerComponents", &ModelComponent::partnerComponents);
  f.Add("VisibleInComponentMenu", &ModelComponent::VisibleInComponentMenu);
  f.Add("SolvedOnStart", &ModelComponent::SolvedOnStart);
  f.Add("DisabledMaterial", &ModelComponent::DisabledMaterial);
  f.Add("manipulationPivot", &ModelComponent::_manipulationPivot);
  f.Add("projectorCameraDistance", &ModelComponent::projectorCameraDistance);
}

// Until this has run, SetDisabledInMenu records its flag but leaves the materials alone.
void ModelComponent::Awake() { _materialSwapper = std::make_unique<MaterialSwapper>(gameObject()); }

// A part without an authored id goes by its object's name, so renaming that object changes the id.
std::string ModelComponent::Id() const { return id.empty() ? gameObject().Name() : id; }

void ModelComponent::SetSolved(bool value) {
  _solved = value;
  for (Engine::Renderer* renderer : gameObject().GetComponentsInChildren<Engine::Renderer>(true))
    renderer->SetEnabled(value);
}

void ModelComponent::SetDisabledInMenu(bool value) {
  _disabledInMenu = value;
  if (!_materialSwapper) return;
  if (value) _materialSwapper->SwapMaterial(DisabledMaterial);
  else _materialSwapper->RevertToOriginalMaterial();
}

Engine::Transform* ModelComponent::ManipulationPivot() const { return _manipulationPivot.Get(); }

// Measured in world space from the part's origin to the pivot; zero without a pivot, so the origin
// itself is then the grab point.
Engine::Vector3 ModelComponent::PivotOffset() const {
  const Engine::Transform* pivot = ManipulationPivot();
  return pivot ? pivot->Position() - transform().Position() : Engine::Vector3(0, 0, 0);
}

Engine::Vector3 ModelComponent::ManipulationPosition() const { return transform().Position() + PivotOffset(); }

// With the part at (2, 0, 0) and its pivot at (2, 1, 0) the offset is (0, 1, 0), so the point (5,
// 3, 0) puts the part at (5, 2, 0). The pivot lands on the point if it moves with the part.
void ModelComponent::SetManipulationPosition(const Engine::Vector3& point) {
  transform().SetPosition(point - PivotOffset());
}

void ModelComponent::SetLocalManipulationPosition(const Engine::Vector3& point) {
  transform().SetLocalPosition(point - PivotOffset());
}

}  // namespace Game::Puzzle
