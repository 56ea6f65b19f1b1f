#pragma once
// The GPU side of the render assets: vertex and index buffers of meshes, textures of pictures
// and framebuffers of render textures. Each is made on first use and made again when the
// asset's version changes; Sweep() frees those whose asset no longer exists (an asset that
// dies and a new one at the same address are told apart by their ownership).
#include <memory>
#include <unordered_map>

#include "platform/backends/gl/GlFramebuffer.h"
#include "platform/backends/gl/GlFunctions.h"

namespace Engine {

class Mesh;
class Texture;
class Texture2D;
class RenderTexture;
class Picture;

// Vertex layout of meshes: position, normal, uv, colour (attribute locations 0..3).
struct GlMeshBuffers {
  GlMeshBuffers();
  ~GlMeshBuffers();
  GlMeshBuffers(const GlMeshBuffers&) = delete;
  GlMeshBuffers& operator=(const GlMeshBuffers&) = delete;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  bool vertexColors = false;  // the mesh has its own colours (else all are white)
  float longestEdge = 0.0f;    // of its triangles, in the mesh's own units
};

struct GlTexture {
  GlTexture();
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GLuint id = 0;
};

class GlAssets {
 public:
  // None for a mesh without triangles or with arrays that do not fit (reported once).
  const GlMeshBuffers* MeshBuffers(const std::shared_ptr<Mesh>& mesh);
  // The texture to sample: a picture's, a render texture's colour (or depth); a white pixel
  // for none or a picture without pixels. mipLimit drops that many mipmap levels of pictures.
  GLuint TextureOf(const std::shared_ptr<Texture>& texture, int mipLimit);
  // A UI picture's texture (pictures never change); a white pixel for none.
  GLuint TextureOf(const std::shared_ptr<Picture>& picture);
  // The framebuffer a camera renders into; none when the driver cannot make it (reported once).
  GlFramebuffer* Target(const std::shared_ptr<RenderTexture>& texture);
  GLuint WhiteTexture();

  // Frees the GPU objects of destroyed assets.
  void Sweep();
  // How many assets have GPU objects.
  std::size_t Count() const { return meshes.size() + textures.size() + pictures.size() + targets.size(); }

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> owner;
    int version = -1;
    std::unique_ptr<GlMeshBuffers> buffers;  // none when the mesh cannot be drawn
  };
  struct TextureEntry {
    std::weak_ptr<Texture2D> owner;
    int version = -1;
    int mipLimit = -1;
    int levels = 1;
    std::unique_ptr<GlTexture> texture;
  };
  struct PictureEntry {
    std::weak_ptr<Picture> owner;
    std::unique_ptr<GlTexture> texture;
  };
  struct TargetEntry {
    std::weak_ptr<RenderTexture> owner;
    bool made = false;
    std::unique_ptr<GlFramebuffer> framebuffer;  // none when it could not be made
  };

  std::unordered_map<const void*, MeshEntry> meshes;
  std::unordered_map<const void*, TextureEntry> textures;
  std::unordered_map<const void*, PictureEntry> pictures;
  std::unordered_map<const void*, TargetEntry> targets;
  std::unique_ptr<GlTexture> white;
};

}  // namespace Engine
