#pragma once
// Draws what a camera sees of the 3D scene into the bound framebuffer: the sky, opaque meshes,
// then the blended ones (transparent meshes, line ribbons, particle billboards) from the
// farthest to the nearest. Only objects on layers of the camera's culling mask and inside its
// view are drawn. Triangles going round clockwise on screen are front faces.
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/gl/GlAssets.h"
#include "platform/backends/gl/GlProgram.h"
#include "platform/backends/gl/GlSpriteBuffer.h"
#include "platform/math/Types.h"

namespace Engine {

class World;
class Camera;
class Material;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class Light;

// Blending of a material kind; opaque ones write depth.
enum class BlendMode { Opaque, Alpha, Additive };
BlendMode BlendModeOf(const Material& material);
void ApplyBlendMode(BlendMode mode);

class GlSceneRenderer {
 public:
  explicit GlSceneRenderer(GlAssets& assets);
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;
  // Builds the programs (needs the current context); false with the reason.
  bool Initialise(std::string& error);
  // Collects the world's renderers and lights for this frame.
  void BeginFrame(World& world);
  // Clears by the camera's flags and draws its view; the viewport and scissor are set.
  void DrawCamera(const Camera& camera);

 private:
  struct MeshUniforms {
    GLint model, normalMatrix, viewProjection, color, texture, lit, opaque, ambient, lightCount, lightVector,
        lightColor, lightRange;
  };
  struct SpriteUniforms {
    GLint viewProjection, color, texture, alphaTexture;
  };
  struct SkyUniforms {
    GLint inverseViewProjection, textured, texture, tint, skyColor, horizonColor, groundColor;
  };
  // A blended draw, sorted by its distance along the camera's forward.
  struct BlendedDraw {
    float distance;
    const Material* material;
    const GlMeshBuffers* mesh;  // none: sprites
    Matrix4x4 model;
    std::size_t first, count;  // sprite vertices
  };

  void DrawSky(const Camera& camera, const Matrix4x4& viewProjection);
  void UseMeshProgram(const Matrix4x4& viewProjection);
  void DrawMesh(const GlMeshBuffers& mesh, const Matrix4x4& model, const Material& material, bool opaque);
  void BindTexture(const Material& material);

  GlAssets& assets;
  GlProgram meshProgram, spriteProgram, skyProgram;
  MeshUniforms mesh{};
  SpriteUniforms sprite{};
  SkyUniforms sky{};
  GlSpriteBuffer sprites;
  GLuint emptyVertexArray = 0;
  GLuint repeatSampler = 0;

  std::vector<MeshRenderer*> meshRenderers;
  std::vector<LineRenderer*> lineRenderers;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<Light*> lights;
  std::vector<SpriteVertex> spriteVertices;
  std::vector<BlendedDraw> blended;
  int mipLimit = 0;
  std::shared_ptr<Material> defaultMaterial, defaultLineMaterial, defaultParticleMaterial;
};

}  // namespace Engine
