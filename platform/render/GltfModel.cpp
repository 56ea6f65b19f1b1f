/*
 * Turns the bytes of a binary glTF file into a tree of game objects. Read loads the file and
 * passes it to GltfModel::Build, which checks size and JSON nesting before tinygltf parses, then
 * runs one Builder while the world's lifecycle is suspended. The Builder makes the materials
 * first, because meshes refer to them by index, then walks the nodes and builds each mesh on first
 * use. Animations come last, since they need the node paths that the walk records. The first
 * failure is kept as the reason, stops the work and discards the partial tree.
 */
#include "platform/render/GltfModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/math/MathUtils.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelAnimation.h"
#include "platform/render/NodeExtras.h"
#include "platform/render/TinyGltf.h"

namespace Engine {
namespace {

// Registration is a side effect of initializing this constant, so no function has to be called for
// it; the value itself goes unread here.
[[maybe_unused]] const bool registered = ResourceStore::RegisterTemplateFormat(".glb", &GltfModel::Read);

// Keeps an image's encoded bytes; Texture2D decodes them.
bool KeepEncodedImage(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
  image->image.assign(bytes, bytes + size);
  // Success is reported even when the bytes are no image, so a bad picture does not fail the whole
  // load; BuildMaterials finds out when it decodes them.
  return true;
}

// Clamps first, so a factor above 1 counts as 1, then applies the sRGB curve: a straight line near
// black and a power above it. A linear 0.5 becomes about 0.735.
float LinearToSrgb(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Alpha is not a light intensity, so it passes through without the curve and without the clamp.
Color SrgbColor(float r, float g, float b, float a) { return {LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b), a}; }

// Negating one axis mirrors space. That is why BuildPrimitive also swaps the winding of triangles
// and BuildNode changes signs in rotations; the three must stay in step.
Vector3 ToLeftHanded(const Vector3& v) { return {v.x, v.y, -v.z}; }

// Whether count elements of element bytes, stride bytes apart from offset, lie inside the view
// and the view inside its buffer of bufferSize bytes (no sum or product can overflow).
bool WithinBuffer(const tinygltf::BufferView& view, std::size_t bufferSize, std::size_t offset, std::size_t count,
                  std::size_t stride, std::size_t element) {
  // Each subtraction here and below comes after the comparison that proves it cannot wrap below
  // zero, so the order of the tests matters.
  if (view.byteOffset > bufferSize || view.byteLength > bufferSize - view.byteOffset) return false;
  if (count == 0) return true;
  if (stride < element || offset > view.byteLength || element > view.byteLength - offset) return false;
  // The last element needs no padding after it. Three 12-byte elements with a stride of 16 fit in
  // 44 bytes, as (44 - 12) / 16 is 2; with 43 bytes the quotient is 1 and the check fails.
  return count - 1 <= (view.byteLength - offset - element) / stride;
}

// The deepest nesting of arrays and objects in a JSON text (the parser recurses as deep).
std::size_t JsonDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string, while a quote after an escaped backslash does. Brackets inside strings are
      // not counted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned counter
      // round to a huge value.
      --depth;
    }
  }
  return deepest;
}

// The JSON chunk of a binary glTF file; empty when the header does not describe one.
std::string_view JsonChunk(const std::string& bytes) {
  // A 12-byte header comes first, then the chunk's length and type at 4 bytes each, so the JSON
  // text begins at byte 20. A length running past the end is cut by substr to what is there. The
  // result is a view into bytes and must not outlive it.
  if (bytes.size() < 20) return {};
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data() + 12, 4);
  return std::string_view(bytes).substr(20, length);
}

// Integers are tested before numbers in general, so that they stay integers in the result. A value
// of no handled kind gives null, which BuildNode takes as "no extras". The recursion is bounded by
// the nesting check made before parsing.
Json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  if (value.IsInt()) return value.Get<int>();
  if (value.IsNumber()) return value.GetNumberAsDouble();
  if (value.IsString()) return value.Get<std::string>();
  if (value.IsArray()) {
    Json list = Json::array();
    for (std::size_t i = 0; i < value.ArrayLen(); ++i) list.push_back(ToJson(value.Get(static_cast<int>(i))));
    return list;
  }
  if (value.IsObject()) {
    Json object = Json::object();
    for (const std::string& key : value.Keys()) object[key] = ToJson(value.Get(key));
    return object;
  }
  return nullptr;
}

// The double-sided flag is kept beside the material because it changes geometry: BuildPrimitive
// reads it to decide whether to add back faces.
struct MaterialInfo {
  std::shared_ptr<Material> material;
  bool doubleSided = false;
};

// The fraction of the screen's height below which a model shows its "LOD1" level (and a
// quarter of it for "LOD2"): the lower levels drop parts (trunks, portals) that would be
// missed any larger.
constexpr float kLowerDetailHeight = 0.015f;

// The LodGroup's screen heights: those a level's node gives, the default for the others, each
// at most the one above it.
std::vector<float> LevelHeights(const std::map<int, float>& given) {
  // Entry i belongs to level i + 1. If only level 3 is given, as 0.002, the list starts as 0.015
  // and 0.00375, grows by 0.0009375, and that last entry is then replaced by 0.002. If only level
  // 1 is given, as 0.001, level 2 is lowered from 0.00375 to 0.001 as well.
  std::vector<float> heights{kLowerDetailHeight, kLowerDetailHeight / 4.0f};
  for (const auto& [level, height] : given)
    if (level > static_cast<int>(heights.size())) heights.resize(static_cast<std::size_t>(level), heights.back() / 4.0f);
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (const auto it = given.find(static_cast<int>(i) + 1); it != given.end()) heights[i] = it->second;
    if (i > 0) heights[i] = std::min(heights[i], heights[i - 1]);
  }
  return heights;
}

// One model file being built; every method returns false with the reason in error.
class Builder {
 public:
  // Only references are stored, so the world, the parsed model and the file path must outlive the
  // builder.
  Builder(World& w, const tinygltf::Model& m, const std::string& f) : world(w), model(m), file(f) {}

  GameObject* Build(const std::string& name);
  std::string error;

 private:
  // Only the first reason is kept. Returning false lets callers fail and leave in a single
  // statement.
  bool Fail(const std::string& reason) {
    if (error.empty()) error = file + ": " + reason;
    return false;
  }
  // For problems that leave a usable model: it logs without touching error, so the build goes on.
  void Report(const std::string& problem) { Log::Error(file + ": " + problem); }

  bool ReadAccessor(int index, int components, std::vector<float>& out, std::size_t& count);
  bool ReadIndices(int index, std::size_t vertexCount, std::vector<int>& out);
  bool BuildMaterials();
  bool BuildMesh(int meshIndex);
  bool BuildPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh, bool& doubleSided);
  bool BuildNode(int index, GameObject& parent, const std::string& parentPath);
  void AddMesh(GameObject& object, int meshIndex, const Json& extras);
  bool BuildAnimations(GameObject& root);

  World& world;
  const tinygltf::Model& model;
  const std::string& file;
  std::vector<MaterialInfo> materials;
  // Keyed by glTF mesh index, so nodes that refer to the same mesh share its Mesh objects. A
  // negative material index means none.
  std::map<int, std::vector<std::pair<std::shared_ptr<Mesh>, int>>> meshes;  // primitives: mesh, material
  // Indexed by glTF node index. An entry still empty after the walk marks a node the scene does
  // not reach, and BuildAnimations skips channels that target it.
  std::vector<std::string> nodePaths;                                          // below the root
  std::set<int> visited;
  bool lowerLevels = false;  // a node "LODn" seen
  std::map<int, float> levelHeights;  // "screenHeight" in the extras of a node "LODn", by n
};

// Unpacks an accessor into floats, with exactly components values per element. The file may store
// one component fewer than asked, and the gap is filled with 1: an RGB colour read as four
// components gets alpha 1. An empty accessor succeeds with count 0 before its buffer view is
// looked at, so callers must cope with an empty out.
bool Builder::ReadAccessor(int index, int components, std::vector<float>& out, std::size_t& count) {
  if (index < 0 || index >= static_cast<int>(model.accessors.size()))
    return Fail("accessor " + std::to_string(index) + " out of range");
  const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
  const std::string what = "accessor " + std::to_string(index);
  if (accessor.sparse.isSparse) return Fail(what + ": sparse accessors are not supported");
  const int have = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  if (have < 1 || have > 4 || have < components - 1 || have > components)
    return Fail(what + ": wrong element type");
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  if (componentSize <= 0) return Fail(what + ": unknown component type");
  count = accessor.count;
  out.clear();
  if (count == 0) return true;
  if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
    return Fail(what + ": buffer view out of range");
  const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
    return Fail(what + ": buffer out of range");
  const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
  const std::size_t element = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(have);
  const std::size_t stride = view.byteStride ? view.byteStride : element;
  // This sum is used for reading only after WithinBuffer has accepted both offsets.
  const std::size_t start = view.byteOffset + accessor.byteOffset;
  if (!WithinBuffer(view, data.size(), accessor.byteOffset, count, stride, element))
    return Fail(what + ": data outside its buffer");
  // Filling with 1 up front supplies the missing last component; the loop below overwrites just
  // the components the file has.
  out.assign(count * static_cast<std::size_t>(components), 1.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* at = data.data() + start + stride * i;
    for (int c = 0; c < have; ++c) {
      const unsigned char* p = at + static_cast<std::size_t>(c * componentSize);
      float v = 0.0f;
      switch (accessor.componentType) {
        // memcpy is used because nothing guarantees that the data is aligned for a float. The
        // unsigned integer cases map their range to 0 to 1, so a byte of 51 gives 0.2 and a short
        // of 65535 gives 1.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, p, 4); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = *p / 255.0f; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s;
          std::memcpy(&s, p, 2);
          v = s / 65535.0f;
          break;
        }
        default: return Fail(what + ": unsupported component type for vertex data");
      }
      // NaN and infinity are refused here, before they can spread into bounds, normals or key
      // times.
      if (!std::isfinite(v)) return Fail(what + ": a value is not a number");
      out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = v;
    }
  }
  return true;
}

// Produces one vertex index per triangle corner. A negative accessor index means the primitive has
// no index list, so the vertices are used in order: 0, 1, 2 and so on. For a real list, every
// index is checked against vertexCount and the total must be a multiple of three.
bool Builder::ReadIndices(int index, std::size_t vertexCount, std::vector<int>& out) {
  out.clear();
  if (index < 0) {
    for (std::size_t i = 0; i < vertexCount; ++i) out.push_back(static_cast<int>(i));
    return true;
  }
  if (index >= static_cast<int>(model.accessors.size()))
    return Fail("accessor " + std::to_string(index) + " out of range");
  const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
  const std::string what = "accessor " + std::to_string(index);
  if (accessor.type != TINYGLTF_TYPE_SCALAR || accessor.sparse.isSparse || accessor.bufferView < 0 ||
      accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
    return Fail(what + ": not an index list");
  const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
    return Fail(what + ": buffer out of range");
  const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
  const std::size_t count = accessor.count;
  if (size != 1 && size != 2 && size != 4) return Fail(what + ": unsupported index type");
  // Indices are taken as tightly packed, so the element size also serves as the stride.
  if (!WithinBuffer(view, data.size(), accessor.byteOffset, count, static_cast<std::size_t>(size),
                    static_cast<std::size_t>(size)))
    return Fail(what + ": data outside its buffer");
  const unsigned char* at = data.data() + view.byteOffset + accessor.byteOffset;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t v = 0;
    if (size == 1) v = at[i];
    if (size == 2) {
      std::uint16_t s;
      std::memcpy(&s, at + i * 2, 2);
      v = s;
    }
    if (size == 4) std::memcpy(&v, at + i * 4, 4);
    // BuildPrimitive relies on this check: after it, each index refers to an existing vertex.
    if (v >= vertexCount) return Fail(what + ": vertex index " + std::to_string(v) + " out of range");
    out.push_back(static_cast<int>(v));
  }
  if (out.size() % 3 != 0) return Fail(what + ": not whole triangles");
  return true;
}

bool Builder::BuildMaterials() {
  for (std::size_t i = 0; i < model.materials.size(); ++i) {
    const tinygltf::Material& source = model.materials[i];
    auto material = std::make_shared<Material>();
    material->name = source.name.empty() ? "Material " + std::to_string(i) : source.name;
    const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
    // A factor that does not have four numbers leaves the Material's own initial colour.
    if (factor.size() == 4)
      material->color = SrgbColor(static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                  static_cast<float>(factor[2]), static_cast<float>(factor[3]));
    const bool blend = source.alphaMode == "BLEND";
    // Blending is tested first, so a material that is both blended and unlit becomes Transparent.
    material->shader = blend ? ShaderKind::Transparent
                       : source.extensions.count("KHR_materials_unlit") ? ShaderKind::Unlit
                                                                        : ShaderKind::Lit;
    const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0) {
      const std::string what = "material '" + material->name + "'";
      if (texture >= static_cast<int>(model.textures.size())) return Fail(what + ": texture index out of range");
      const int image = model.textures[static_cast<std::size_t>(texture)].source;
      if (image < 0 || image >= static_cast<int>(model.images.size())) return Fail(what + ": image index out of range");
      const tinygltf::Image& picture = model.images[static_cast<std::size_t>(image)];
      const std::string pictureName = picture.name.empty() ? picture.uri : picture.name;
      auto decoded = std::make_shared<Texture2D>();
      // A bad texture or image index above ends the build, but a picture that is absent or cannot
      // be decoded is only logged, and mainTexture stays unset.
      if (picture.image.empty()) {
        Report(what + ": texture '" + pictureName + "' is missing (a model embeds its textures)");
      } else if (!decoded->LoadImage(std::string(picture.image.begin(), picture.image.end()))) {
        Report(what + ": texture '" + pictureName + "' is not a readable image");
      } else {
        decoded->SetName(pictureName);
        material->mainTexture = decoded;
      }
    }
    // Exactly one entry is added per source material, even when its texture failed, because
    // primitives use their glTF material index directly on this list.
    materials.push_back({material, source.doubleSided});
  }
  return true;
}

// Fills an empty, already named mesh from one primitive; the materials must have been built.
// Positions set the vertex count, and the other attributes must match it, since one index
// addresses them all. Triangles come next, then computed normals if there are none, then back
// faces, and finally validation and bounds over the complete data.
bool Builder::BuildPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh, bool& doubleSided) {
  // A mode of -1 is tinygltf's unset value, and glTF's default mode is triangles.
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
    return Fail("mesh '" + mesh.name + "': only triangle lists are supported");
  if (primitive.material >= static_cast<int>(materials.size()))
    return Fail("mesh '" + mesh.name + "': material index out of range");
  doubleSided = primitive.material >= 0 && materials[static_cast<std::size_t>(primitive.material)].doubleSided;
  const auto attribute = [&](const char* name) {
    auto it = primitive.attributes.find(name);
    return it == primitive.attributes.end() ? -1 : it->second;
  };
  if (attribute("POSITION") < 0) return Fail("mesh '" + mesh.name + "': no positions");
  std::vector<float> values;
  std::size_t count = 0, n = 0;
  if (!ReadAccessor(attribute("POSITION"), 3, values, count)) return false;
  for (std::size_t i = 0; i < count; ++i) mesh.vertices.push_back(ToLeftHanded({values[i * 3], values[i * 3 + 1], values[i * 3 + 2]}));
  if (attribute("NORMAL") >= 0) {
    if (!ReadAccessor(attribute("NORMAL"), 3, values, n)) return false;
    if (n != count) return Fail("mesh '" + mesh.name + "': normals do not match the positions");
    for (std::size_t i = 0; i < n; ++i) mesh.normals.push_back(ToLeftHanded({values[i * 3], values[i * 3 + 1], values[i * 3 + 2]}));
  }
  if (attribute("TEXCOORD_0") >= 0) {
    if (!ReadAccessor(attribute("TEXCOORD_0"), 2, values, n)) return false;
    if (n != count) return Fail("mesh '" + mesh.name + "': texture coordinates do not match the positions");
    // Flips the rows of the texture: a v of 0.25 becomes 0.75.
    for (std::size_t i = 0; i < n; ++i) mesh.uv.push_back({values[i * 2], 1.0f - values[i * 2 + 1]});
  }
  if (attribute("COLOR_0") >= 0) {
    if (!ReadAccessor(attribute("COLOR_0"), 4, values, n)) return false;
    if (n != count) return Fail("mesh '" + mesh.name + "': colours do not match the positions");
    for (std::size_t i = 0; i < n; ++i)
      mesh.colors.push_back(SrgbColor(values[i * 4], values[i * 4 + 1], values[i * 4 + 2], values[i * 4 + 3]));
  }
  std::vector<int> indices;
  if (!ReadIndices(primitive.indices, count, indices)) return false;
  // Swapping the last two corners undoes the mirroring of z, so (0, 1, 2) is stored as (0, 2, 1).
  // The bound i + 2 matters for primitives without an index list: 7 vertices give two triangles
  // and the last vertex is left out.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    mesh.triangles.insert(mesh.triangles.end(), {indices[i], indices[i + 2], indices[i + 1]});
  // This needs the triangles to be in place and must come before the doubling, which reads one
  // normal for each vertex.
  if (mesh.normals.empty()) mesh.RecalculateNormals();
  if (doubleSided) {  // the back faces: copies of the vertices facing the other way
    const int offset = mesh.VertexCount();
    // The length is saved because the loop that adds back faces appends to the same list it reads.
    const std::size_t triangleValues = mesh.triangles.size();
    for (int i = 0; i < offset; ++i) {
      mesh.vertices.push_back(mesh.vertices[static_cast<std::size_t>(i)]);
      mesh.normals.push_back(-mesh.normals[static_cast<std::size_t>(i)]);
      if (!mesh.uv.empty()) mesh.uv.push_back(mesh.uv[static_cast<std::size_t>(i)]);
      if (!mesh.colors.empty()) mesh.colors.push_back(mesh.colors[static_cast<std::size_t>(i)]);
    }
    // Swapping two corners again turns the copy round. With 4 vertices, the front triangle (0, 2,
    // 1) gets the back triangle (4, 5, 6).
    for (std::size_t i = 0; i < triangleValues; i += 3)
      mesh.triangles.insert(mesh.triangles.end(), {mesh.triangles[i] + offset, mesh.triangles[i + 2] + offset,
                                                   mesh.triangles[i + 1] + offset});
  }
  const std::string invalid = mesh.Validate();
  if (!invalid.empty()) return Fail("mesh '" + mesh.name + "': " + invalid);
  mesh.RecalculateBounds();
  return true;
}

// Builds the primitives of a mesh once and returns at once on later calls. The caller must have
// checked meshIndex. The map entry exists before its parts are complete, which is acceptable only
// because a failure here ends the whole build.
bool Builder::BuildMesh(int meshIndex) {
  if (meshes.count(meshIndex)) return true;
  const tinygltf::Mesh& source = model.meshes[static_cast<std::size_t>(meshIndex)];
  auto& parts = meshes[meshIndex];
  for (std::size_t p = 0; p < source.primitives.size(); ++p) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name.empty() ? "Mesh " + std::to_string(meshIndex) : source.name;
    // A mesh "Door" with two primitives gives "Door 1" and "Door 2"; with one primitive it stays
    // "Door".
    if (source.primitives.size() > 1) mesh->name += " " + std::to_string(p + 1);
    bool doubleSided = false;
    if (!BuildPrimitive(source.primitives[p], *mesh, doubleSided)) return false;
    parts.emplace_back(mesh, source.primitives[p].material);
  }
  return true;
}

// BuildMesh must have succeeded for meshIndex first, because looking up an unknown index in the
// map would quietly add an empty entry and nothing would be attached.
void Builder::AddMesh(GameObject& object, int meshIndex, const Json& extras) {
  const auto& parts = meshes[meshIndex];
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  if (object.Name().rfind("Collider", 0) == 0) {
    object.SetLayer(Layers::ColliderModel);
    // Colliders of several primitives all go on this one object, unlike the drawn parts below.
    for (const auto& part : parts) {
      if (extras.is_object() && extras.value("collider", "") == "mesh") {
        object.AddComponent<MeshCollider>()->SetSharedMesh(part.first);
      } else {
        auto* box = object.AddComponent<BoxCollider>();
        box->SetCenter(part.first->GetBounds().Center());
        box->SetSize(part.first->GetBounds().Size());
      }
    }
    return;
  }
  for (std::size_t p = 0; p < parts.size(); ++p) {
    GameObject* holder = &object;
    // Several primitives need a child each, because a MeshFilter is given a single mesh. The
    // children hang below the node with a fresh Transform, so they follow its placement.
    if (parts.size() > 1)
      holder = world.NewObject(object.Name() + " " + std::to_string(p + 1), &object.transform(), std::make_unique<Transform>());
    holder->AddComponent<MeshFilter>()->SetSharedMesh(parts[p].first);
    auto* renderer = holder->AddComponent<MeshRenderer>();
    const int material = parts[p].second;
    if (material >= 0) renderer->SetSharedMaterial(materials[static_cast<std::size_t>(material)].material);
  }
}

// Creates the object for one node, places it, attaches extras and mesh, notes its level of detail,
// then recurses into the children in file order. The object joins the tree before most checks, so
// on failure it is left in place and Build destroys it together with the root.
bool Builder::BuildNode(int index, GameObject& parent, const std::string& parentPath) {
  if (index < 0 || index >= static_cast<int>(model.nodes.size()))
    return Fail("node " + std::to_string(index) + " out of range");
  // Catches both a node with two parents and a cycle. One slot in nodePaths per node is enough
  // only because of this rule.
  if (!visited.insert(index).second) return Fail("node " + std::to_string(index) + " appears twice in the hierarchy");
  // The slashes in the parent's path serve as the depth count, which bounds this recursion.
  if (std::count(parentPath.begin(), parentPath.end(), '/') >= GltfModel::kMaxDepth)
    return Fail("the hierarchy is deeper than " + std::to_string(GltfModel::kMaxDepth) + " levels");
  const tinygltf::Node& node = model.nodes[static_cast<std::size_t>(index)];
  const std::string name = node.name.empty() ? "Node " + std::to_string(index) : node.name;
  GameObject* object = world.NewObject(name, &parent.transform(), std::make_unique<Transform>());
  nodePaths[static_cast<std::size_t>(index)] = parentPath.empty() ? name : parentPath + "/" + name;

  Vector3 position(0.0f), scale(1.0f);
  Quaternion rotation = IdentityRotation();
  if (node.matrix.size() == 16) {
    Matrix4x4 m;
    // glTF lists a matrix column by column and glm indexes it as column, then row. Values 12 to 14
    // therefore land in m[3][0] to m[3][2], the translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
    Vector3 skew;
    Vector4 perspective;
    // Decomposing fails for a matrix that cannot be inverted. Skew and perspective are demanded by
    // the call but then dropped, as a Transform is given only position, rotation and scale.
    if (!glm::decompose(m, scale, rotation, position, skew, perspective))
      return Fail("node '" + name + "': the matrix is not a placement");
  } else {
    if (node.translation.size() == 3)
      position = {node.translation[0], node.translation[1], node.translation[2]};
    // The file stores x, y, z, w while the constructor takes w first, hence index 3 at the front.
    if (node.rotation.size() == 4)
      rotation = Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                            static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
    if (node.scale.size() == 3) scale = {node.scale[0], node.scale[1], node.scale[2]};
  }
  object->transform().SetLocalPosition(ToLeftHanded(position));
  // With z mirrored, turns about x and y reverse and a turn about z keeps its sense.
  // BuildAnimations uses the same signs, so animated and resting poses agree.
  object->transform().SetLocalRotation(glm::normalize(Quaternion(rotation.w, -rotation.x, -rotation.y, rotation.z)));
  // Scale is a factor along each axis, which mirroring does not change, so it needs no conversion.
  object->transform().SetLocalScale(scale);

  const Json extras = ToJson(node.extras);
  if (!extras.is_null()) object->AddComponent<NodeExtras>()->SetText(extras.dump());
  if (node.mesh >= 0) {
    if (node.mesh >= static_cast<int>(model.meshes.size())) return Fail("node '" + name + "': mesh index out of range");
    if (!BuildMesh(node.mesh)) return false;
    AddMesh(*object, node.mesh, extras);
  }
  if (const int level = LodGroup::LevelOfName(name); level > 0) {
    lowerLevels = true;
    if (extras.is_object() && extras.contains("screenHeight") && extras["screenHeight"].is_number()) {
      const float height = extras["screenHeight"].get<float>();
      // The negated form also refuses a NaN, which would pass a plain test for being too small or
      // too large. If several nodes name the same level, the height visited last stays.
      if (!(height > 0.0f && height <= 1.0f)) return Fail("node '" + name + "': screenHeight outside (0, 1]");
      levelHeights[level] = height;
    }
  }
  for (int child : node.children)
    if (!BuildNode(child, *object, nodePaths[static_cast<std::size_t>(index)])) return false;
  return true;
}

// Makes one clip per animation, with a curve for each supported channel. It must run after the
// node walk, because curves address their targets by the paths in nodePaths. The player component
// is added only when the model has animations.
bool Builder::BuildAnimations(GameObject& root) {
  if (model.animations.empty()) return true;
  auto* player = root.AddComponent<ModelAnimation>();
  for (std::size_t a = 0; a < model.animations.size(); ++a) {
    const tinygltf::Animation& source = model.animations[a];
    auto clip = std::make_shared<AnimationClip>();
    clip->name = source.name.empty() ? "Animation " + std::to_string(a) : source.name;
    const std::string what = "animation '" + clip->name + "'";
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      if (channel.target_node < 0 || channel.target_node >= static_cast<int>(model.nodes.size()) ||
          channel.sampler < 0 || channel.sampler >= static_cast<int>(source.samplers.size()))
        return Fail(what + ": channel index out of range");
      const std::string& path = nodePaths[static_cast<std::size_t>(channel.target_node)];
      if (path.empty()) continue;  // a node outside the scene
      TransformCurve curve;
      curve.path = path;
      const bool rotation = channel.target_path == "rotation";
      if (channel.target_path == "translation") curve.property = AnimatedProperty::Position;
      else if (rotation) curve.property = AnimatedProperty::Rotation;
      else if (channel.target_path == "scale") curve.property = AnimatedProperty::Scale;
      else continue;  // morph weights: not supported, the pose stays
      const tinygltf::AnimationSampler& sampler = source.samplers[static_cast<std::size_t>(channel.sampler)];
      std::vector<float> times, values;
      std::size_t count = 0, valueCount = 0;
      if (!ReadAccessor(sampler.input, 1, times, count) || !ReadAccessor(sampler.output, rotation ? 4 : 3, values, valueCount))
        return false;
      const bool cubic = sampler.interpolation == "CUBICSPLINE";
      // A cubic-spline sampler stores three values per key (incoming tangent, value, outgoing
      // tangent), so 5 keys need 15 values.
      if (count == 0 || valueCount != count * (cubic ? 3 : 1)) return Fail(what + ": keys and values do not match");
      const std::size_t width = rotation ? 4 : 3;
      for (std::size_t k = 0; k < count; ++k) {
        // For cubic splines this picks the middle one of the three: key 2 of a translation is
        // element 7, which starts at float 21.
        const float* v = &values[(cubic ? k * 3 + 1 : k) * width];
        Vector3 value;
        if (rotation) {
          value = EulerAngles(Quaternion(v[3], -v[0], -v[1], v[2]));
          // Each angle is moved by whole turns to lie close to the previous one. In degrees, 170
          // followed by -170 is stored as 190, so interpolation goes on through 20 rather than
          // back through 340.
          if (!curve.keys.empty()) {  // the nearest turn to the previous key
            const Vector3& last = curve.keys.back().value;
            value = {last.x + DeltaAngle(last.x, value.x), last.y + DeltaAngle(last.y, value.y),
                     last.z + DeltaAngle(last.z, value.z)};
          }
        } else {
          value = channel.target_path == "translation" ? ToLeftHanded({v[0], v[1], v[2]}) : Vector3(v[0], v[1], v[2]);
        }
        // Equal times are accepted; only a step backwards is refused.
        if (!curve.keys.empty() && times[k] < curve.keys.back().time) return Fail(what + ": key times go backwards");
        // A second key with the old value, placed at the closest float before the new time, makes
        // interpolation hold. Values A at 0 and B at 1 become A at 0, A just before 1, and B at 1.
        if (sampler.interpolation == "STEP" && !curve.keys.empty())
          curve.keys.push_back({std::nextafter(times[k], -1.0f), curve.keys.back().value});
        curve.keys.push_back({times[k], value});
        // The clip ends at the latest key of all its curves, so a shorter curve does not cut it
        // off.
        clip->length = std::max(clip->length, times[k]);
      }
      clip->curves.push_back(std::move(curve));
    }
    player->AddClip(clip);
  }
  return true;
}

// Runs the stages in order and returns the finished root, or null with the reason in error.
// Materials are built before the root exists, so a failure there has nothing to destroy.
GameObject* Builder::Build(const std::string& name) {
  if (!BuildMaterials()) return nullptr;
  GameObject* root = world.NewAssetRoot(name, std::make_unique<Transform>());
  // BuildNode writes into this list by node index, so it must have its full size before the walk
  // starts.
  nodePaths.assign(model.nodes.size(), std::string());
  std::vector<int> tops;
  if (!model.scenes.empty()) {
    // A negative defaultScene means the file names none, and the first scene is used.
    const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (scene >= static_cast<int>(model.scenes.size())) {
      // There is no return here because the root already exists: the recorded error makes ok false
      // below, which skips the walk and leads to the clean-up.
      Fail("scene index out of range");
    } else {
      tops = model.scenes[static_cast<std::size_t>(scene)].nodes;
    }
  } else {  // no scene: the nodes that are nobody's child
    // If node 0 has child 1 and node 2 stands alone, nodes 0 and 2 become the tops. Child indices
    // out of range are passed over here and refused later, when BuildNode reaches them.
    std::vector<bool> child(model.nodes.size(), false);
    for (const auto& node : model.nodes)
      for (int c : node.children)
        if (c >= 0 && c < static_cast<int>(child.size())) child[static_cast<std::size_t>(c)] = true;
    for (std::size_t i = 0; i < child.size(); ++i)
      if (!child[i]) tops.push_back(static_cast<int>(i));
  }
  bool ok = error.empty();
  for (int top : tops) {
    if (!ok) break;
    ok = BuildNode(top, *root, "");
  }
  if (ok) ok = BuildAnimations(*root);
  if (!ok) {
    world.DestroyNow(*root);
    return nullptr;
  }
  // The LodGroup is added once the whole tree stands, because its levels are nodes found below the
  // root. Heights are set first, then the group is refreshed and put on level 0.
  if (lowerLevels) {
    auto* levels = root->AddComponent<LodGroup>();
    levels->SetScreenHeights(LevelHeights(levelHeights));
    levels->Refresh();
    levels->Show(0);
  }
  return root;
}

}  // namespace

// The caller's error is cleared first, so it is empty on success. The two cheap checks run before
// anything is parsed or created in the world.
GameObject* GltfModel::Build(World& world, const std::string& bytes, const std::string& file, const std::string& name,
                             std::string& error) {
  error.clear();
  if (bytes.size() > kMaxFileBytes) {
    error = file + ": too large (" + std::to_string(bytes.size()) + " bytes, at most " + std::to_string(kMaxFileBytes) + ")";
    return nullptr;
  }
  // This has to precede the parser, which recurses once per nesting level: running out of stack
  // could not be turned into an error message.
  if (JsonDepth(JsonChunk(bytes)) > static_cast<std::size_t>(kMaxDepth)) {
    error = file + ": the JSON is nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(&KeepEncodedImage, nullptr);
  tinygltf::Model model;
  std::string err, warn;
  // The size limit checked above also guarantees that the length fits an unsigned int.
  if (!loader.LoadBinaryFromMemory(&model, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned int>(bytes.size()))) {
    // Puts the parser's text on one line: trailing newlines and spaces go and inner newlines
    // become semicolons.
    std::string reason = err.empty() ? "not a glTF binary" : err;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    for (char& c : reason)
      if (c == '\n') c = ';';
    error = file + ": " + reason;
    return nullptr;
  }
  // Lifecycle work is held back while the tree is incomplete. The world must be resumed on failure
  // too, so no return may be placed between the two calls.
  world.SuspendLifecycle();
  Builder builder(world, model, file);
  GameObject* root = builder.Build(name);
  world.ResumeLifecycle();
  error = builder.error;
  return root;
}

GameObject* GltfModel::Read(World& world, const std::string& file, std::string& error) {
  auto bytes = ReadFileBytes(file);
  if (!bytes) {
    error = file + ": cannot be read";
    return nullptr;
  }
  // The root is named after the file without folder or extension: "resources/Models/tree.glb"
  // gives "tree".
  return Build(world, *bytes, file, std::filesystem::path(file).stem().string(), error);
}

}  // namespace Engine
