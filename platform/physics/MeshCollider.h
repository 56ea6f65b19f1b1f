#pragma once
// A collider of a mesh's triangles: ray casts hit the front faces of the triangles exactly;
// trigger overlaps use only the mesh's world bounds (the axis-aligned box around it). Without
// a mesh of its own it uses the mesh of the MeshFilter on the same object.
// Content: {"type": "MeshCollider", "mesh": "Meshes/Pylon"} (see Mesh.h).
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace Engine {

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
  // The mesh it collides with: its own, else the MeshFilter's; none without either.
  const Mesh* CollisionMesh() const;

  // The world bounds of the mesh (an empty box at the position without a mesh).
  Shape WorldShape() const override;
  bool IntersectRay(const Ray& ray, float& distance, Vector3& normal) const override;
  static void DeclareFields(FieldList& fields);

 private:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
