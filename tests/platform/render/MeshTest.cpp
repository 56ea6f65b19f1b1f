/*
 * Checks mesh data from generated shapes, from recalculation and from scene or resource JSON. The
 * shape tests compare counts and bounds and use the two geometry helpers to prove that every
 * triangle is wound to face outwards. The content tests write a scene around a piece of mesh JSON,
 * load it and read the mesh back from its filter. Broken inline meshes make the scene load fail,
 * while a missing mesh resource only leaves the filter empty.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Log.h"
#include "platform/math/VectorMath.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::VectorNear;

namespace {

// The direction follows the winding and the length is twice the triangle's area, so a degenerate
// triangle gives zero. For (0,0,0), (0,1,0), (1,0,0) the result is (0,0,-1), the side from which
// the corners run clockwise.
Vector3 FaceNormal(const Mesh& mesh, int triangle) {
  const auto& v = mesh.vertices;
  const auto& t = mesh.triangles;
  const auto i = static_cast<std::size_t>(triangle) * 3;
  const Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])],
                c = v[static_cast<std::size_t>(t[i + 2])];
  return Cross(b - a, c - a);
}

// For a convex shape centred on the origin this point also serves as the outward direction of the
// triangle.
Vector3 Centroid(const Mesh& mesh, int triangle) {
  const auto i = static_cast<std::size_t>(triangle) * 3;
  Vector3 sum(0.0f);
  for (std::size_t k = 0; k < 3; ++k) sum += mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + k])];
  return sum / 3.0f;
}

struct PrimitiveCase {
  const char* name;
  // A maker instead of a finished mesh, so each shape is built inside the loop, under the trace
  // that names it.
  std::function<std::shared_ptr<Mesh>()> make;
  int vertices;
  int triangles;
  Vector3 boundsSize;
  Vector3 facing;  // zero: a closed shape whose faces point away from the centre
};

TEST(MeshPrimitives, CountsBoundsAndOutwardFaces) {
  // Counts are written as products that show the layout. The box has 6 faces of 4 corners. The
  // sphere has 25 columns, one repeated at the seam, by 17 rows; its 14 middle bands give two
  // triangles per segment and the 2 pole bands one, so 24 * (28 + 2) = 720. The plane has 6 by 3
  // grid points and two triangles in each of its 10 cells.
  const PrimitiveCase cases[] = {
      {"box", [] { return MeshPrimitives::Box({1, 2, 3}); }, 24, 12, {1, 2, 3}, {}},
      {"sphere", [] { return MeshPrimitives::Sphere(0.5f, 24, 16); }, 25 * 17, 2 * 24 * 15, {1, 1, 1}, {}},
      {"cylinder", [] { return MeshPrimitives::Cylinder(0.5f, 2, 24); }, 4 * 24 + 6, 4 * 24, {1, 2, 1}, {}},
      {"cone", [] { return MeshPrimitives::Cone(0.5f, 1, 24); }, 3 * 24 + 3, 2 * 24, {1, 1, 1}, {}},
      {"plane", [] { return MeshPrimitives::Plane({10, 4}, {5, 2}); }, 6 * 3, 2 * 5 * 2, {10, 0, 4}, {0, 1, 0}},
      {"quad", [] { return MeshPrimitives::Quad({2, 1}); }, 4, 2, {2, 1, 0}, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mesh = c.make();
    EXPECT_EQ(mesh->VertexCount(), c.vertices);
    EXPECT_EQ(mesh->TriangleCount(), c.triangles);
    EXPECT_EQ(mesh->Validate(), "");
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
    EXPECT_TRUE(VectorNear(mesh->GetBounds().Center(), Vector3(0.0f), 1e-6f));
    EXPECT_TRUE(VectorNear(mesh->GetBounds().Size(), c.boundsSize, 1e-6f));
    // Wrong triangles are counted and reported as one failure per shape, not one per triangle.
    int wrong = 0;
    for (int t = 0; t < mesh->TriangleCount(); ++t) {
      const Vector3 normal = FaceNormal(*mesh, t);
      // The flat shapes need the given direction, because the centroids of their triangles lie in
      // the plane itself and say nothing about its front.
      const Vector3 outward = c.facing == Vector3(0.0f) ? Centroid(*mesh, t) : c.facing;
      // Written as a negated condition so that a NaN normal, which fails both comparisons, counts
      // as wrong too.
      if (!(Magnitude(normal) > 1e-7f && Dot(normal, outward) > 0.0f)) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "triangles facing inwards or degenerate";
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(Magnitude(n), 1.0f, 1e-5f);
  }
}

TEST(MeshPrimitives, RecalculatedNormalsOfASphereAreItsRadialDirections) {
  auto sphere = MeshPrimitives::Sphere(2.0f, 12, 8);
  // A copy, taken before the recalculation changes the mesh.
  const auto authored = sphere->normals;
  sphere->RecalculateNormals();
  // The seam and the poles repeat vertices, so only the inner rings compare.
  for (std::size_t i = 13; i < sphere->normals.size() - 13; ++i) {
    // Twelve segments and the repeated seam column make rows of 13, and 9 rows make 117 vertices,
    // so the loop runs from 13 to 103. Columns 0 and 12 are the two sides of the seam.
    if (i % 13 == 0 || i % 13 == 12) continue;
    EXPECT_TRUE(VectorNear(sphere->normals[i], authored[i], 0.05f)) << i;
  }
}

TEST(Mesh, RecalculationsAndMarkChangedCountVersions) {
  Mesh mesh;
  const int start = mesh.Version();
  mesh.RecalculateBounds();
  mesh.RecalculateNormals();
  mesh.MarkChanged();
  // Exactly one step per call: a recalculation that also counted a nested change would push the
  // total above 3.
  EXPECT_EQ(mesh.Version(), start + 3);
}

class MeshContentTest : public TestSupport::EngineTest {
 protected:
  // The JSON is pasted in unquoted, so a caller can pass an object or a quoted resource path. Null
  // means that the scene did not load. Each call overwrites S.json and loads it again, so read one
  // filter before asking for the next.
  MeshFilter* LoadFilter(const std::string& meshJson) {
    dir.Write("content/scenes/S.json", R"({"objects": [{"name": "M", "components": [{"type": "MeshFilter", "mesh": )" +
                                           meshJson + "}]}]}");
    if (!world->LoadScene("S")) return nullptr;
    return world->Find("M")->GetComponent<MeshFilter>();
  }
};

TEST_F(MeshContentTest, PrimitivesAndArraysInline) {
  MeshFilter* box = LoadFilter(R"({"primitive": "box", "size": [1, 2, 1]})");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->SharedMesh()->VertexCount(), 24);
  EXPECT_EQ(box->SharedMesh()->GetBounds().Size(), Vector3(1, 2, 1));

  MeshFilter* sphere = LoadFilter(R"({"primitive": "sphere", "segments": 8, "rings": 4})");
  ASSERT_NE(sphere, nullptr);
  // Four bands of 8 segments: the two at the poles give 8 triangles each and the two between give
  // 16 each, 48 in all.
  EXPECT_EQ(sphere->SharedMesh()->TriangleCount(), 2 * 8 * 3);

  MeshFilter* triangle = LoadFilter(R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2]})");
  ASSERT_NE(triangle, nullptr);
  const Mesh& mesh = *triangle->SharedMesh();
  EXPECT_EQ(mesh.TriangleCount(), 1);
  EXPECT_TRUE(VectorNear(mesh.normals[0], Vector3(0, 0, -1), 1e-6f));  // computed: clockwise seen from -z
  EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 0));
}

TEST_F(MeshContentTest, BadMeshesFailTheLoadWithTheReason) {
  // Each mesh is paired with a part of its expected message. The limits are inclusive, so 2
  // segments fail where 3 would pass. 1e10 does not fit a 32-bit integer and 1e300 does not fit a
  // float; both are reported by field name. In the last entry index 1 points past the only vertex.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"primitive": "torus"})", "unknown mesh primitive 'torus'"},
      {R"({"primitive": "box", "radius": 1})", "unknown field 'radius'"},
      {R"({"primitive": "sphere", "segments": 2})", "a sphere needs 3 to 1024 segments (not 2)"},
      {R"({"primitive": "sphere", "segments": 100000})", "a sphere needs 3 to 1024 segments (not 100000)"},
      {R"({"primitive": "sphere", "rings": 5000})", "a sphere needs 2 to 1024 rings (not 5000)"},
      {R"({"primitive": "cylinder", "segments": 1000000})", "a cylinder needs 3 to 1024 segments"},
      {R"({"primitive": "cone", "segments": -5})", "a cone needs 3 to 1024 segments"},
      {R"({"primitive": "plane", "segments": [100000, 100000]})", "a plane needs 1 to 1024 segments each way"},
      {R"({"primitive": "plane", "segments": [4, 0]})", "a plane needs 1 to 1024 segments each way (not 0)"},
      {R"({"primitive": "sphere", "segments": 1e10})", "field 'segments'"},
      {R"({"primitive": "box", "size": [1, 1e300, 1]})", "field 'size'"},
      {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "out of range"},
  };
  for (const auto& [json, reason] : bad) {
    // A new capture for each case, so the count of one line covers this load alone.
    LogCapture log;
    EXPECT_EQ(LoadFilter(json), nullptr) << json;
    EXPECT_EQ(log.Lines().size(), 1u) << json;
    EXPECT_TRUE(log.Contains(reason)) << json << " gave " << ::testing::PrintToString(log.Texts());
  }
  // The largest counts still build.
  MeshFilter* fine = LoadFilter(R"({"primitive": "cylinder", "segments": 1024})");
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(fine->SharedMesh()->TriangleCount(), 4 * 1024);
}

TEST_F(MeshContentTest, AMissingMeshResourceLeavesTheFieldEmptyAndTheSceneLoads) {
  LogCapture log;
  // The inner quotes belong to the JSON: the mesh field is a resource path here, not an inline
  // object.
  MeshFilter* filter = LoadFilter(R"("Meshes/Missing")");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->SharedMesh(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("S.json: resource not found: Meshes/Missing; the field is left empty"))
      << ::testing::PrintToString(log.Texts());
}

TEST_F(MeshContentTest, ResourceMeshesAreSharedPerWorld) {
  dir.Write("content/resources/Meshes/Tower.json", R"({"primitive": "cylinder", "radius": 1, "height": 10})");
  dir.Write("content/scenes/Two.json", R"({"objects": [
    {"name": "A", "components": [{"type": "MeshFilter", "mesh": "Meshes/Tower"}]},
    {"name": "B", "components": [{"type": "MeshFilter", "mesh": "Meshes/Tower"}]}]})");
  ASSERT_TRUE(world->LoadScene("Two"));
  const auto& a = world->Find("A")->GetComponent<MeshFilter>()->SharedMesh();
  ASSERT_NE(a, nullptr);
  // Compares the shared object itself, not its contents. Loading the path directly at the end must
  // give that same object too.
  EXPECT_EQ(a, world->Find("B")->GetComponent<MeshFilter>()->SharedMesh());
  EXPECT_EQ(a->name, "Tower");
  // Radius 1 gives a width and depth of 2.
  EXPECT_EQ(a->GetBounds().Size(), Vector3(2, 10, 2));
  EXPECT_EQ(Mesh::Load("Meshes/Tower"), a);
}

}  // namespace
