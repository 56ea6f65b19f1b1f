/*
 * Replaces materials across the scene by name. Awake() or a caller picks the desktop or mobile
 * list, SwitchAll() visits the mesh renderers found, and each material slot with a namesake in
 * that list gets it.
 */
#include "scene/MaterialSwitcher.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::MaterialSwitcher, "MaterialSwitcher")

void MaterialSwitcher::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("mobileMaterials", &MaterialSwitcher::mobileMaterials);
  f.Add("desktopMaterials", &MaterialSwitcher::desktopMaterials);
}

void MaterialSwitcher::Awake() {
  const auto platform = Engine::Application::Platform();
  // Other platforms keep the materials the scene was loaded with; the mobile list is used just
  // when SwitchToMobileMaterials() is called.
  if (platform == Engine::RuntimePlatform::WindowsPlayer || platform == Engine::RuntimePlatform::WebGLPlayer)
    SwitchToDesktopMaterials();
}

void MaterialSwitcher::SwitchToDesktopMaterials() { SwitchAll(false); }
void MaterialSwitcher::SwitchToMobileMaterials() { SwitchAll(true); }

void MaterialSwitcher::SwitchAll(bool useMobile) {
  for (Engine::MeshRenderer* renderer : Engine::FindObjectsOfType<Engine::MeshRenderer>())
    ProcessMeshRenderer(*renderer, useMobile);
}

void MaterialSwitcher::ProcessMeshRenderer(Engine::MeshRenderer& meshRenderer, bool useMobile) {
  // Works on a copy of the list and sets it back whole. Slots keep their positions, and those that
  // are empty or have no namesake stay unchanged.
  std::vector<std::shared_ptr<Engine::Material>> materials = meshRenderer.SharedMaterials();
  for (auto& material : materials) {
    if (!material) continue;
    if (auto replacement = FindSuitableMaterial(material->name, useMobile)) material = std::move(replacement);
  }
  meshRenderer.SetSharedMaterials(std::move(materials));
}

// Replacements carry the name they were found by, so a later switch to the other list can still
// match them.
std::shared_ptr<Engine::Material> MaterialSwitcher::FindSuitableMaterial(const std::string& materialName,
                                                                         bool useMobile) const {
  for (const auto& material : useMobile ? mobileMaterials : desktopMaterials)
    if (material && material->name == materialName) return material;
  return nullptr;
}

}  // namespace Game
