#pragma once
// Holds the mesh that a MeshRenderer (or a MeshCollider without a mesh of its own) on the same
// object uses. Content: {"type": "MeshFilter", "mesh": {"primitive": "box"}} or "mesh":
// "Meshes/Pylon" (see Mesh.h).
#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

  static void DeclareFields(FieldList& fields);

 private:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
