#pragma once
// Mesh generators, centred on the origin, with normals and texture coordinates. Every closed
// shape's triangles face outwards (see Mesh.h for the winding).
//
// Content names them in a mesh field: {"primitive": "box", "size": [1, 2, 1]}, with the
// parameters below under their names ("radius", "height", "segments", "rings", "size"); a
// parameter left out takes its default. Further generators (procedural models) register a
// name with Register.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/render/Mesh.h"

namespace Engine {

class MeshPrimitives {
 public:
  // 24 vertices (4 per face, flat normals), 12 triangles.
  static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1.0f));
  // Latitude-longitude sphere: (segments + 1) x (rings + 1) vertices (the seam and the poles
  // repeat), 2 x segments x (rings - 1) triangles.
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // Upright (along y) from -height/2 to height/2 with both caps: 4 x segments + 6 vertices,
  // 4 x segments triangles.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  // Base at -height/2, apex at height/2, with the base cap: 3 x segments + 3 vertices,
  // 2 x segments triangles.
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
  // Horizontal (x by z) facing up: (segments.x + 1) x (segments.y + 1) vertices,
  // 2 x segments.x x segments.y triangles.
  static std::shared_ptr<Mesh> Plane(const Vector2& size = Vector2(10.0f), const Vector2Int& segments = Vector2Int(10));
  // Upright (x by y) facing -z, towards a camera looking along +z: 4 vertices, 2 triangles.
  static std::shared_ptr<Mesh> Quad(const Vector2& size = Vector2(1.0f));

  using Generator = std::function<std::shared_ptr<Mesh>(const Json& parameters, LoadContext& ctx)>;
  static void Register(const std::string& name, Generator generator);
  // Builds {"primitive": name, ...}; an unknown name or parameter fails, as does a segment or
  // ring count above 1024.
  static std::shared_ptr<Mesh> FromJson(const Json& json, LoadContext& ctx);
};

}  // namespace Engine
