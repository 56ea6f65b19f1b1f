/*
 * Casts rays against a mesh triangle by triangle, while WorldShape() offers just a box.
 * IntersectRay() first tests that box, then moves the ray into the mesh's local space, so the
 * vertices need no transforming, and keeps the nearest front-facing hit. Both methods ask
 * CollisionMesh() anew, so a changed mesh takes effect on the next call.
 */
#include "platform/physics/MeshCollider.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/math/VectorMath.h"
#include "platform/render/MeshFilter.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::MeshCollider, "MeshCollider")

void MeshCollider::DeclareFields(FieldList& f) {
  Collider::DeclareFields(f);
  f.Add("mesh", &MeshCollider::mesh);
}

const Mesh* MeshCollider::CollisionMesh() const {
  if (mesh) return mesh.get();
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh().get() : nullptr;
}

Shape MeshCollider::WorldShape() const {
  const Mesh* collision = CollisionMesh();
  if (!collision) return Bounds(transform().Position(), Vector3(0.0f));
  return collision->GetBounds().Transformed(transform().LocalToWorldMatrix());
}

bool MeshCollider::IntersectRay(const Ray& ray, float& distance, Vector3& normal) const {
  const Mesh* collision = CollisionMesh();
  float boundsDistance;
  // std::get relies on WorldShape() returning Bounds on both its paths; another alternative would
  // throw.
  if (!collision || collision->TriangleCount() == 0 || !std::get<Bounds>(WorldShape()).IntersectRay(ray, boundsDistance))
    return false;
  // In local space the ray is origin' + t * direction' with the same t as in the world.
  const Matrix4x4 toWorld = transform().LocalToWorldMatrix();
  const Matrix4x4 toLocal = glm::inverse(toWorld);
  const Vector3 origin(toLocal * Vector4(ray.Origin(), 1.0f));
  // Must not be normalised: at scale 2 its length is 0.5, so t = 10 covers 5 local units yet still
  // reads as 10 world units.
  const Vector3 direction(toLocal * Vector4(ray.Direction(), 0.0f));
  // The inverse transpose keeps normals perpendicular to their faces under uneven scale.
  const glm::mat3 normalToWorld = glm::transpose(glm::mat3(toLocal));
  bool hit = false;
  const auto& v = collision->vertices;
  const auto& t = collision->triangles;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 &a = v[static_cast<std::size_t>(t[i])], &b = v[static_cast<std::size_t>(t[i + 1])],
                  &c = v[static_cast<std::size_t>(t[i + 2])];
    // Moller-Trumbore; only triangles facing the ray count.
    const Vector3 edge1 = b - a, edge2 = c - a;
    const Vector3 worldNormal = Normalize(normalToWorld * Cross(edge1, edge2));
    // Also drops degenerate triangles, whose normal is zero.
    if (Dot(worldNormal, ray.Direction()) >= 0.0f) continue;
    const Vector3 p = Cross(direction, edge2);
    const float determinant = Dot(edge1, p);
    if (std::fabs(determinant) < 1e-12f) continue;
    const Vector3 s = origin - a;
    const float u = Dot(s, p) / determinant;
    if (u < 0.0f || u > 1.0f) continue;
    const Vector3 q = Cross(s, edge1);
    const float w = Dot(direction, q) / determinant;
    if (w < 0.0f || u + w > 1.0f) continue;
    const float along = Dot(edge2, q) / determinant;
    // distance is the caller's and may hold anything until hit is set; on a tie the earlier
    // triangle stays.
    if (along < 0.0f || (hit && along >= distance)) continue;
    hit = true;
    distance = along;
    normal = worldNormal;
  }
  return hit;
}

}  // namespace Engine
