#pragma once
// Swaps the scene's materials for namesakes made for desktops (on the Windows desktop and the
// browser builds, at creation) or for mobile devices.
// Content: {"type": "MaterialSwitcher", "desktopMaterials": ["Materials/Teren HD"], "mobileMaterials": [...]}
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Game {

class MaterialSwitcher : public Engine::Component {
 public:
  void SwitchToDesktopMaterials();
  void SwitchToMobileMaterials();
  void ProcessMeshRenderer(Engine::MeshRenderer& meshRenderer, bool useMobile);
  // The first material of the chosen list with that name; none without one.
  std::shared_ptr<Engine::Material> FindSuitableMaterial(const std::string& materialName, bool useMobile) const;

  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::vector<std::shared_ptr<Engine::Material>> mobileMaterials;
  std::vector<std::shared_ptr<Engine::Material>> desktopMaterials;

 private:
  void SwitchAll(bool useMobile);
};

}  // namespace Game
