/*
 * Looks the mesh up through the MeshFilter on each call, so a change of filter or mesh reaches the
 * bounds without notification; DrawnMesh returns a plain pointer that does not keep the mesh
 * alive.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::MeshRenderer, "MeshRenderer")

const Mesh* MeshRenderer::DrawnMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
  const Mesh* mesh = DrawnMesh();
  if (!mesh) return Bounds(transform().Position(), Vector3(0.0f));
  return mesh->GetBounds().Transformed(transform().LocalToWorldMatrix());
}

}  // namespace Engine
