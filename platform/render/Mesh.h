#pragma once
// Triangle mesh data: per-vertex positions, normals, texture coordinates and colours, and a
// list of triangles as vertex index triples. A triangle's front face is the one its vertices
// go round clockwise when seen from it; its normal is Cross(b - a, c - a) normalised.
//
// In content a mesh is a resource path ("Meshes/Pylon", a JSON file of the same form) or
// inline data: a generator {"primitive": "box", "size": [1, 2, 1]} (MeshPrimitives.h) or the
// arrays {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...], "normals": [...],
// "uv": [[u, v], ...], "colors": [[r, g, b, a], ...]} (missing normals are computed). A
// resource mesh is named after the last part of its path, a generated one after its generator.
//
// The arrays are public; after changing them call RecalculateBounds (or RecalculateNormals),
// or MarkChanged when neither applies, so that the renderer uploads the mesh again.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/math/Bounds.h"
#include "platform/math/Types.h"

namespace Engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // empty or one per vertex
  std::vector<Vector2> uv;       // empty or one per vertex
  std::vector<Color> colors;     // empty or one per vertex
  std::vector<int> triangles;    // three vertex indices per triangle

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
  // The box around the vertices, as of the last RecalculateBounds.
  const Bounds& GetBounds() const { return bounds; }
  void RecalculateBounds();
  // Smooth normals: each vertex gets the normalised sum of the face normals around it.
  void RecalculateNormals();
  // Empty when the arrays fit together (sizes, index range, whole triangles).
  std::string Validate() const;
  // Counts the changes of the arrays (RecalculateBounds, RecalculateNormals, MarkChanged).
  int Version() const { return version; }
  void MarkChanged() { ++version; }

  static std::shared_ptr<Mesh> Load(const std::string& path);
  static std::shared_ptr<Mesh> ReadResource(const std::string& path, std::string& error);
  static std::shared_ptr<Mesh> FromJson(const nlohmann::json& json, LoadContext& ctx);

 private:
  Bounds bounds;
  int version = 0;
};

}  // namespace Engine

PROUD_DECLARE_FIELD_CODEC(std::shared_ptr<Engine::Mesh>)
