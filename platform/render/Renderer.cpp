/*
 * Manages the material slots and answers whether a camera can see the object, using the bounds
 * that each derived class supplies.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace Engine {

void Renderer::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("materials", &Renderer::sharedMaterials);
  f.Add("castShadows", &Renderer::castShadows);
  f.Add("receiveShadows", &Renderer::receiveShadows);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // front() on an empty vector is undefined, so the first slot is added instead.
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(material));
  else sharedMaterials.front() = std::move(material);
}

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  // The layer is a bit index into the culling mask: layer 3 tests bit value 8.
  const int layerBit = 1 << gameObject().Layer();
  const Bounds bounds = GetBounds();
  for (const Camera* camera : Camera::AllCameras())
    if ((camera->CullingMask() & layerBit) && camera->IsInView(bounds)) return true;
  return false;
}

}  // namespace Engine
