/*
 * Builds meshes from content and derives their normals and bounds. Inline JSON goes either to a
 * primitive generator or through a plain data struct into the mesh arrays, which are validated
 * before anything is computed from them. Both recalculation methods also raise the version by
 * which a changed mesh is recognised.
 */
#include "platform/render/Mesh.h"

#include "platform/math/VectorMath.h"
#include "platform/render/AssetCache.h"
#include "platform/render/MeshPrimitives.h"

PROUD_DEFINE_ASSET_CODEC(Engine::Mesh)

namespace Engine {
namespace {
// The arrays that content may give; name and bounds are not among them, because the mesh sets
// those itself.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  static void DeclareFields(FieldListT<MeshData>& f) {
    f.Add("vertices", &MeshData::vertices);
    f.Add("normals", &MeshData::normals);
    f.Add("uv", &MeshData::uv);
    f.Add("colors", &MeshData::colors);
    f.Add("triangles", &MeshData::triangles);
  }
};
}  // namespace

void Mesh::RecalculateBounds() {
  // Comes before the early return, so that emptying the mesh counts as a change too.
  MarkChanged();
  if (vertices.empty()) {
    bounds = Bounds();
    return;
  }
  Vector3 min = vertices.front(), max = vertices.front();
  for (const Vector3& v : vertices) {
    min = glm::min(min, v);
    max = glm::max(max, v);
  }
  bounds = Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals() {
  MarkChanged();
  normals.assign(vertices.size(), Vector3(0.0f));
  // Adding 2 to i, rather than subtracting from the unsigned size, keeps the test right for an
  // empty list and skips an incomplete last triple.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto a = static_cast<std::size_t>(triangles[i]), b = static_cast<std::size_t>(triangles[i + 1]),
               c = static_cast<std::size_t>(triangles[i + 2]);
    // Normalised before summing, so a large face weighs no more than a small one. The indices are
    // used unchecked and must already be in range.
    const Vector3 face = Normalize(Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]));
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& n : normals) n = Normalize(n);
}

std::string Mesh::Validate() const {
  const std::size_t count = vertices.size();
  if (!normals.empty() && normals.size() != count) return "normals must be one per vertex";
  if (!uv.empty() && uv.size() != count) return "uv must be one per vertex";
  if (!colors.empty() && colors.size() != count) return "colors must be one per vertex";
  if (triangles.size() % 3 != 0) return "triangles must be index triples";
  for (int index : triangles)
    if (index < 0 || static_cast<std::size_t>(index) >= count) return "a triangle index is out of range";
  return {};
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) { return LoadAsset<Mesh>(path); }

std::shared_ptr<Mesh> Mesh::ReadResource(const std::string& path, std::string& error) {
  auto mesh = ReadJsonAsset<Mesh>(path, error);
  // Replaces whatever name the mesh has, including one such as "Box" set by a generator.
  if (mesh) mesh->name = AssetNameOf(path);
  return mesh;
}

std::shared_ptr<Mesh> Mesh::FromJson(const nlohmann::json& json, LoadContext& ctx) {
  if (json.is_object() && json.contains("primitive")) return MeshPrimitives::FromJson(json, ctx);
  MeshData data;
  if (!FieldCodec<MeshData>::Load(json, data, ctx)) return nullptr;
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = std::move(data.vertices);
  mesh->normals = std::move(data.normals);
  mesh->uv = std::move(data.uv);
  mesh->colors = std::move(data.colors);
  mesh->triangles = std::move(data.triangles);
  // Must run before RecalculateNormals, which indexes the vertices with the triangle values.
  if (const std::string problem = mesh->Validate(); !problem.empty()) {
    ctx.Fail("bad mesh: " + problem);
    return nullptr;
  }
  // Normals given in the content are kept as they are.
  if (mesh->normals.empty()) mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace Engine
