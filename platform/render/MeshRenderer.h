#pragma once
// Draws the mesh of the MeshFilter on the same object, once with each of its material slots
// (meshes are a single part, so further slots lay materials over the first).
#include "platform/render/Renderer.h"

namespace Engine {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  // The mesh of the MeshFilter on the same object; none without one.
  const Mesh* DrawnMesh() const;
  // The mesh's bounds in world space; an empty box at the object's position without a mesh.
  Bounds GetBounds() const override;
};

}  // namespace Engine
