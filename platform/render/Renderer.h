#pragma once
// Base of the components that draw something: material slots (shared materials), shadow
// flags and the world bounds the renderer backend culls with. Disabling a renderer hides it.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"

namespace Engine {

class Renderer : public Component {
 public:
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return sharedMaterials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { sharedMaterials = std::move(materials); }
  // The first slot; none without slots.
  std::shared_ptr<Material> SharedMaterial() const;
  // Replaces the first slot (adding it when there is none).
  void SetSharedMaterial(std::shared_ptr<Material> material);

  bool CastShadows() const { return castShadows; }
  void SetCastShadows(bool value) { castShadows = value; }
  bool ReceiveShadows() const { return receiveShadows; }
  void SetReceiveShadows(bool value) { receiveShadows = value; }

  // The world-space box around what it draws.
  virtual Bounds GetBounds() const = 0;
  // Enabled on an active object, and inside the view of an enabled camera whose culling mask
  // has the object's layer.
  bool IsVisible() const;

  static void DeclareFields(FieldList& fields);

 private:
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  bool castShadows = true;
  bool receiveShadows = true;
};

}  // namespace Engine
