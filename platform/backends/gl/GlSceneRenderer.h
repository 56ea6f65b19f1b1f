#pragma once
// Draws what a camera sees of the 3D scene into the bound framebuffer: opaque meshes from the
// nearest, the sky behind them, then the blended ones (transparent meshes, line ribbons, particle billboards) from the
// farthest to the nearest. Only objects on layers of the camera's culling mask and inside its
// view are drawn. Triangles going round clockwise on screen are front faces.
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/gl/GlAssets.h"
#include "platform/backends/gl/GlBlendMode.h"
#include "platform/backends/gl/GlProgram.h"
#include "platform/backends/gl/GlSpriteBuffer.h"
#include "platform/backends/gl/GlSpriteProgram.h"
#include "platform/math/Types.h"

namespace Engine {

class World;
class Camera;
class Material;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class Light;

class GlSceneRenderer {
 public:
  GlSceneRenderer(GlAssets& assets, GlSpriteProgram& spriteProgram, GlSpriteBuffer& sprites);
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;
  // Builds its programs (needs the current context); false with the reason.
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
  struct SkyUniforms {
    GLint inverseViewProjection, textured, texture, tint, skyColor, horizonColor, groundColor;
  };
  // A draw, sorted by its distance along the camera's forward.
  struct Draw {
    float distance;
    const Material* material;
    const GlMeshBuffers* mesh;  // none: sprites
    Matrix4x4 model;
    std::size_t first, count;  // sprite vertices
  };

  void DrawSky(const Matrix4x4& viewProjection);
  void UseMeshProgram(const Matrix4x4& viewProjection);
  void DrawMesh(const GlMeshBuffers& mesh, const Matrix4x4& model, const Material& material, bool opaque);
  void BindTexture(const Material& material);

  GlAssets& assets;
  GlSpriteProgram& spriteProgram;
  GlSpriteBuffer& sprites;
  GlProgram meshProgram, skyProgram;
  MeshUniforms mesh{};
  SkyUniforms sky{};
  GLuint emptyVertexArray = 0;
  GLuint repeatSampler = 0;

  std::vector<MeshRenderer*> meshRenderers;
  std::vector<LineRenderer*> lineRenderers;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<Light*> lights;
  std::vector<SpriteVertex> spriteVertices;
  std::vector<Draw> opaque, blended;
  int mipLimit = 0;
  std::shared_ptr<Material> defaultMaterial, defaultLineMaterial, defaultParticleMaterial;
};

}  // namespace Engine
