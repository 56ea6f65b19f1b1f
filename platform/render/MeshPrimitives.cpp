/*
 * Generates simple meshes centred on the origin, either from direct calls or from JSON. FromJson
 * looks the "primitive" name up in a table of generators, which read their parameters over
 * defaults, check the counts and call the matching shape function. The shapes append vertices and
 * clockwise triangles through small helpers and end in Finish. The table is shared and can be
 * changed through Register, so a new shape becomes available to content without changes here.
 */
#include "platform/render/MeshPrimitives.h"

#include <cmath>
#include <map>

#include "platform/math/MathUtils.h"
#include "platform/math/VectorMath.h"

namespace Engine {
namespace {

// Last step of the shapes here: bounds depend on the finished vertices, and the recalculation also
// marks the mesh changed.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
  mesh->name = name;
  mesh->RecalculateBounds();
  return mesh;
}

// Fills the three arrays together, so normals and uv stay at one entry per vertex as
// Mesh::Validate demands.
void AddVertex(Mesh& mesh, const Vector3& position, const Vector3& normal, const Vector2& uv) {
  mesh.vertices.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uv.push_back(uv);
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// A flat quad seen from outside (along -normal) with `right` to the right and `up` upwards:
// its corners bottom left, top left, top right, bottom right go round clockwise.
void AddFace(Mesh& mesh, const Vector3& center, const Vector3& normal, const Vector3& right, const Vector3& up) {
  // Taken before the corners are added, so the indices are right when the mesh already holds other
  // faces. `right` and `up` are half edges, measured from the centre.
  const int first = mesh.VertexCount();
  AddVertex(mesh, center - right - up, normal, {0, 0});
  AddVertex(mesh, center - right + up, normal, {0, 1});
  AddVertex(mesh, center + right + up, normal, {1, 1});
  AddVertex(mesh, center + right - up, normal, {1, 0});
  AddTriangle(mesh, first, first + 1, first + 2);
  AddTriangle(mesh, first, first + 2, first + 3);
}

// A disc of the given radius at height y facing up (+1) or down (-1).
void AddCap(Mesh& mesh, float radius, float y, float facing, int segments) {
  const int center = mesh.VertexCount();
  const Vector3 normal(0, facing, 0);
  AddVertex(mesh, {0, y, 0}, normal, {0.5f, 0.5f});
  // Runs to segments inclusive: the last rim vertex repeats the first, so rim + 1 below needs no
  // wrapping back to the start.
  for (int j = 0; j <= segments; ++j) {
    const float angle = 2.0f * Pi * static_cast<float>(j) / static_cast<float>(segments);
    const float c = std::cos(angle), s = std::sin(angle);
    AddVertex(mesh, {radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  for (int j = 0; j < segments; ++j) {
    const int rim = center + 1 + j;
    // Increasing angles turn from +x towards +z, which is anticlockwise seen from above. The upper
    // cap therefore takes the rim backwards, and the lower one, seen from below, takes it
    // forwards.
    if (facing > 0) AddTriangle(mesh, center, rim + 1, rim);
    else AddTriangle(mesh, center, rim, rim + 1);
  }
}

struct BoxParameters {
  Vector3 size{1, 1, 1};
  static void DeclareFields(FieldListT<BoxParameters>& f) { f.Add("size", &BoxParameters::size); }
};
struct SphereParameters {
  float radius = 0.5f;
  int segments = 24;
  int rings = 16;
  static void DeclareFields(FieldListT<SphereParameters>& f) {
    f.Add("radius", &SphereParameters::radius);
    f.Add("segments", &SphereParameters::segments);
    f.Add("rings", &SphereParameters::rings);
  }
};
// Both shapes share these defaults, except that the cylinder's generator sets its own height.
struct RoundParameters {  // cylinder and cone
  float radius = 0.5f;
  float height = 1.0f;
  int segments = 24;
  static void DeclareFields(FieldListT<RoundParameters>& f) {
    f.Add("radius", &RoundParameters::radius);
    f.Add("height", &RoundParameters::height);
    f.Add("segments", &RoundParameters::segments);
  }
};
struct PlaneParameters {
  Vector2 size{10, 10};
  Vector2Int segments{10, 10};
  static void DeclareFields(FieldListT<PlaneParameters>& f) {
    f.Add("size", &PlaneParameters::size);
    f.Add("segments", &PlaneParameters::segments);
  }
};
struct QuadParameters {
  Vector2 size{1, 1};
  static void DeclareFields(FieldListT<QuadParameters>& f) { f.Add("size", &QuadParameters::size); }
};

template <class P>
bool ReadParameters(const Json& json, P& parameters, LoadContext& ctx) {
  // "primitive" is named here because none of the parameter structs declares it; FromJson has
  // already used it to choose the generator.
  return LoadFields(FieldCodec<P>::Fields(), parameters, json, ctx, {"primitive"});
}

// Counts outside [least, kMaxSegments] fail the load with the limits: the upper one keeps a
// mesh within a few million vertices.
constexpr int kMaxSegments = 1024;

// The result of a failed check is that of ctx.Fail, so callers can return null straight away. A
// sphere with 2 segments reports "a sphere needs 3 to 1024 segments (not 2)". At the upper limit a
// sphere has 1025 x 1025 vertices, a little over a million.
bool CountInRange(LoadContext& ctx, const char* shape, const char* what, int count, int least) {
  if (count >= least && count <= kMaxSegments) return true;
  return ctx.Fail(std::string("a ") + shape + " needs " + std::to_string(least) + " to " +
                  std::to_string(kMaxSegments) + " " + what + " (not " + std::to_string(count) + ")");
}

std::map<std::string, MeshPrimitives::Generator>& Generators() {
  // Created on the first call, so Register also works while other static objects are still being
  // initialised.
  static std::map<std::string, MeshPrimitives::Generator> generators = {
      {"box",
       [](const Json& json, LoadContext& ctx) -> std::shared_ptr<Mesh> {
         BoxParameters p;
         if (!ReadParameters(json, p, ctx)) return nullptr;
         return MeshPrimitives::Box(p.size);
       }},
      {"sphere",
       [](const Json& json, LoadContext& ctx) -> std::shared_ptr<Mesh> {
         SphereParameters p;
         if (!ReadParameters(json, p, ctx)) return nullptr;
         // Fewer than 3 segments enclose no volume, and 2 rings are the least that give a row of
         // vertices between the poles. The second check runs only if the first passes, so one
         // problem is reported at a time.
         if (!CountInRange(ctx, "sphere", "segments", p.segments, 3) || !CountInRange(ctx, "sphere", "rings", p.rings, 2))
           return nullptr;
         return MeshPrimitives::Sphere(p.radius, p.segments, p.rings);
       }},
      {"cylinder",
       [](const Json& json, LoadContext& ctx) -> std::shared_ptr<Mesh> {
         RoundParameters p;
         // Set before reading, so that it replaces the struct's default of 1 but still gives way
         // to a height in the content.
         p.height = 2.0f;
         if (!ReadParameters(json, p, ctx)) return nullptr;
         if (!CountInRange(ctx, "cylinder", "segments", p.segments, 3)) return nullptr;
         return MeshPrimitives::Cylinder(p.radius, p.height, p.segments);
       }},
      {"cone",
       [](const Json& json, LoadContext& ctx) -> std::shared_ptr<Mesh> {
         RoundParameters p;
         if (!ReadParameters(json, p, ctx)) return nullptr;
         if (!CountInRange(ctx, "cone", "segments", p.segments, 3)) return nullptr;
         return MeshPrimitives::Cone(p.radius, p.height, p.segments);
       }},
      {"plane",
       [](const Json& json, LoadContext& ctx) -> std::shared_ptr<Mesh> {
         PlaneParameters p;
         if (!ReadParameters(json, p, ctx)) return nullptr;
         // One segment each way is enough here: it gives a single rectangle of two triangles.
         if (!CountInRange(ctx, "plane", "segments each way", p.segments.x, 1) ||
             !CountInRange(ctx, "plane", "segments each way", p.segments.y, 1))
           return nullptr;
         return MeshPrimitives::Plane(p.size, p.segments);
       }},
      {"quad",
       [](const Json& json, LoadContext& ctx) -> std::shared_ptr<Mesh> {
         QuadParameters p;
         if (!ReadParameters(json, p, ctx)) return nullptr;
         return MeshPrimitives::Quad(p.size);
       }},
  };
  return generators;
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(const Vector3& size) {
  auto mesh = std::make_shared<Mesh>();
  const Vector3 h = size * 0.5f;
  const Vector3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
  // Each face has four vertices of its own, 24 in all, so that normals stay flat and edges sharp.
  // In each call Cross(up, right) points along the normal, which makes the winding face outwards;
  // changing one axis alone would turn the face inside out.
  AddFace(*mesh, -z, {0, 0, -1}, x, y);   // front, seen from -z
  AddFace(*mesh, z, {0, 0, 1}, -x, y);    // back
  AddFace(*mesh, x, {1, 0, 0}, z, y);     // right
  AddFace(*mesh, -x, {-1, 0, 0}, -z, y);  // left
  AddFace(*mesh, y, {0, 1, 0}, x, z);     // top
  AddFace(*mesh, -y, {0, -1, 0}, x, -z);  // bottom
  return Finish(mesh, "Box");
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  // Makes (rings + 1) x (segments + 1) vertices, 17 x 25 = 425 by default. The last column lies on
  // the first but has u = 1 instead of 0, so the texture does not run backwards across the seam.
  for (int i = 0; i <= rings; ++i) {
    const float polar = Pi * static_cast<float>(i) / static_cast<float>(rings);  // 0 at the top
    for (int j = 0; j <= segments; ++j) {
      const float around = 2.0f * Pi * static_cast<float>(j) / static_cast<float>(segments);
      // On a unit sphere the normal is also the position, so scaling it by the radius gives the
      // vertex.
      const Vector3 n(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
      AddVertex(*mesh, n * radius, n,
                {static_cast<float>(j) / static_cast<float>(segments), 1.0f - static_cast<float>(i) / static_cast<float>(rings)});
    }
  }
  // Seen from outside, the next segment lies to the right and the next ring below.
  const int row = segments + 1;
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const int topLeft = i * row + j, topRight = topLeft + 1, bottomLeft = topLeft + row, bottomRight = bottomLeft + 1;
      // The top row's vertices all lie at the pole, so this triangle would have no area there; the
      // other one is left out at the bottom for the same reason. By default that leaves 24 x 30 =
      // 720 triangles.
      if (i > 0) AddTriangle(*mesh, bottomLeft, topLeft, topRight);
      if (i < rings - 1) AddTriangle(*mesh, bottomLeft, topRight, bottomRight);
    }
  return Finish(mesh, "Sphere");
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  const float top = height * 0.5f;
  for (int j = 0; j <= segments; ++j) {
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    const float angle = 2.0f * Pi * u;
    const Vector3 n(std::cos(angle), 0, std::sin(angle));
    // Bottom and top alternate, so column j has its bottom at index 2j and its top at 2j + 1. The
    // triangle loop relies on this: j = 3 uses 6, 7, 8 and 9.
    AddVertex(*mesh, {radius * n.x, -top, radius * n.z}, n, {u, 0});
    AddVertex(*mesh, {radius * n.x, top, radius * n.z}, n, {u, 1});
  }
  for (int j = 0; j < segments; ++j) {
    const int bottomLeft = 2 * j, topLeft = bottomLeft + 1, bottomRight = bottomLeft + 2, topRight = bottomLeft + 3;
    AddTriangle(*mesh, bottomLeft, topLeft, topRight);
    AddTriangle(*mesh, bottomLeft, topRight, bottomRight);
  }
  // The caps bring their own rim vertices, because their normals point along y while those of the
  // side point outwards.
  AddCap(*mesh, radius, top, 1.0f, segments);
  AddCap(*mesh, radius, -top, -1.0f, segments);
  return Finish(mesh, "Cylinder");
}

std::shared_ptr<Mesh> MeshPrimitives::Cone(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  const float top = height * 0.5f;
  auto slopeNormal = [&](float angle) {
    // The side runs inwards by radius while rising by height, so (height, radius) is perpendicular
    // to it. A radius of 0.5 and a height of 1 give about 0.89 outwards and 0.45 upwards.
    return Normalize(Vector3(height * std::cos(angle), radius, height * std::sin(angle)));
  };
  // One apex vertex per segment, with the normal of the segment's middle.
  for (int j = 0; j < segments; ++j) {
    // The half step puts the apex normal between those of the two rim vertices: with 24 segments
    // the first u is 0.5 / 24, about 0.02.
    const float u = (static_cast<float>(j) + 0.5f) / static_cast<float>(segments);
    AddVertex(*mesh, {0, top, 0}, slopeNormal(2.0f * Pi * u), {u, 1});
  }
  for (int j = 0; j <= segments; ++j) {
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    const float angle = 2.0f * Pi * u;
    AddVertex(*mesh, {radius * std::cos(angle), -top, radius * std::sin(angle)}, slopeNormal(angle), {u, 0});
  }
  // The apex vertices fill indices 0 to segments - 1 and the rim starts at segments, so with 24
  // segments the first triangle is 24, 0, 25.
  for (int j = 0; j < segments; ++j) AddTriangle(*mesh, segments + j, j, segments + j + 1);
  AddCap(*mesh, radius, -top, -1.0f, segments);
  return Finish(mesh, "Cone");
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(const Vector2& size, const Vector2Int& segments) {
  auto mesh = std::make_shared<Mesh>();
  for (int k = 0; k <= segments.y; ++k)
    for (int i = 0; i <= segments.x; ++i) {
      // Divides by both counts, so direct callers must pass at least 1 each way, as the JSON
      // generator ensures.
      const Vector2 uv(static_cast<float>(i) / static_cast<float>(segments.x),
                       static_cast<float>(k) / static_cast<float>(segments.y));
      // Subtracting 0.5 centres the plane: a size of 10 runs from -5 to 5.
      AddVertex(*mesh, {(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, {0, 1, 0}, uv);
    }
  // Seen from above, +x is to the right and +z upwards.
  const int row = segments.x + 1;
  for (int k = 0; k < segments.y; ++k)
    for (int i = 0; i < segments.x; ++i) {
      // With 10 segments a row has 11 vertices, so k = 1 and i = 2 give 13 and 14 below, 24 and 25
      // above.
      const int bottomLeft = k * row + i, bottomRight = bottomLeft + 1, topLeft = bottomLeft + row, topRight = topLeft + 1;
      AddTriangle(*mesh, bottomLeft, topLeft, topRight);
      AddTriangle(*mesh, bottomLeft, topRight, bottomRight);
    }
  return Finish(mesh, "Plane");
}

std::shared_ptr<Mesh> MeshPrimitives::Quad(const Vector2& size) {
  auto mesh = std::make_shared<Mesh>();
  // A single face in the xy plane, wound to be seen from -z like the front of the box.
  AddFace(*mesh, Vector3(0.0f), {0, 0, -1}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0});
  return Finish(mesh, "Quad");
}

void MeshPrimitives::Register(const std::string& name, Generator generator) {
  // An existing name is overwritten, so this can also replace a built-in shape.
  Generators()[name] = std::move(generator);
}

std::shared_ptr<Mesh> MeshPrimitives::FromJson(const Json& json, LoadContext& ctx) {
  // The string test comes before the get below, which would throw on another type.
  if (!json.is_object() || !json.contains("primitive") || !json["primitive"].is_string()) {
    ctx.Fail("a generated mesh needs a \"primitive\" name");
    return nullptr;
  }
  const std::string name = json["primitive"].get<std::string>();
  // The match is exact, including case: "Box" does not find "box".
  auto it = Generators().find(name);
  if (it == Generators().end()) {
    ctx.Fail("unknown mesh primitive '" + name + "'");
    return nullptr;
  }
  // Passed on as it comes: null when the generator rejected its parameters, with the reason in ctx
  // for the shapes above.
  return it->second(json, ctx);
}

}  // namespace Engine
