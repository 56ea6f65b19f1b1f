#pragma once
// 3D models from glTF 2.0 binary files (resources/Models/<name>.glb), built as templates: a
// root named after the file with the nodes of the file's scene below it, in their order.
//
// - Names as in the file; a nameless node is "Node <index>".
// - glTF is right-handed, the engine left-handed: positions and normals have z negated,
//   rotations (x, y, z, w) become (-x, -y, z, w), triangles are wound the other way round and
//   texture rows are flipped (v becomes 1 - v).
// - A mesh of one primitive goes on its node (MeshFilter + MeshRenderer); a mesh of several
//   gets one child per primitive, "<node> <n>" from 1. Normals missing in the file are computed.
// - Materials: base colour factor (linear in the file, sRGB here) and texture; alpha mode
//   BLEND is Transparent, KHR_materials_unlit is Unlit, anything else Lit; a double-sided
//   material's triangles are doubled with reversed normals. Vertex colours COLOR_0 as well.
// - A node's "extras" become a NodeExtras component.
// - Nodes named "Collider..." are colliders, not drawn: a BoxCollider around their mesh (a
//   MeshCollider of it when extras hold {"collider": "mesh"}) on the "Collider Model" layer.
// - Nodes named "LOD1", "LOD2"... hold lower levels of detail: the root gets a LodGroup that
//   shows them only when the model is a few pixels tall, or below the part of the screen's
//   height their extras give ({"screenHeight": 0.12}, in (0, 1]); their renderers start disabled.
// - Animations become clips of a ModelAnimation on the root (translation, rotation and scale
//   channels; rotations as Euler angles unwound key to key). STEP keys hold, cubic-spline keys
//   are joined by straight lines.
// A file that cannot be read (truncated, corrupt, larger than kMaxFileBytes, nested deeper
// than kMaxDepth, an index out of range, unsupported data) gives no model and one reason; a texture that is missing or not an
// image is reported and the material keeps its colour.
#include <cstddef>
#include <string>

namespace Engine {

class GameObject;
class World;

class GltfModel {
 public:
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
  // Levels of nodes below the root, and of arrays and objects in the file's JSON.
  static constexpr int kMaxDepth = 64;

  // Builds the model in file's bytes as a template asset root named name; none with the reason
  // (starting with the file's path) in error. Problems that leave a usable model (a texture)
  // are logged as errors.
  static GameObject* Build(World& world, const std::string& bytes, const std::string& file, const std::string& name,
                           std::string& error);
  // Reads the file and builds it (the template reader of ".glb" files).
  static GameObject* Read(World& world, const std::string& file, std::string& error);
};

}  // namespace Engine
