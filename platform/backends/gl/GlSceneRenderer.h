#pragma once
// Draws what a camera sees of the 3D scene into the bound framebuffer: opaque meshes from the
// nearest, the sky behind them, then the blended ones (transparent meshes, line ribbons, particle billboards) from the
// farthest to the nearest. Only objects on layers of the camera's culling mask and inside its
// view are drawn. Triangles going round clockwise on screen are front faces.
//
// Each mesh draw uses the mesh program's variant for its material, mesh and the scene (see
// GlMeshPrograms). The first enabled directional light with shadows on is the main light:
// with a shadow distance above 0 its shadow map is drawn from the shadow-casting renderers
// and read by the receiving ones. The draw lists and scratch room are kept between frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/gl/GlAssets.h"
#include "platform/backends/gl/GlBlendMode.h"
#include "platform/backends/gl/GlMeshPrograms.h"
#include "platform/backends/gl/GlProgram.h"
#include "platform/backends/gl/GlShaderSources.h"
#include "platform/backends/gl/GlShadowMap.h"
#include "platform/backends/gl/GlSpriteBuffer.h"
#include "platform/backends/gl/GlSpriteProgram.h"
#include "platform/math/Types.h"

namespace Engine {

class World;
class Component;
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
  // How many mesh program variants have been compiled.
  std::size_t VariantCount() const { return meshPrograms.Count(); }

 private:
  struct SkyUniforms {
    GLint inverseViewProjection = -1, texture = -1, tint = -1, skyColor = -1, horizonColor = -1, groundColor = -1,
          fogColor = -1;
  };
  // A draw, sorted by its distance along the camera's forward, then by when it was added: a
  // mesh, or the sprites of a line or a particle system (their vertices made once sorted).
  struct Draw {
    float distance;
    std::size_t order;
    const Material* material;
    const GlMeshBuffers* mesh = nullptr;
    MeshVariant variant{};
    Matrix4x4 model{1.0f};
    const LineRenderer* line = nullptr;
    const ParticleSystem* particles = nullptr;
    std::size_t first = 0, count = 0;  // sprite vertices
  };
  // What the lights give the mesh programs, directional ones first (the main light first).
  struct LightData {
    int directional = 0, point = 0;
    float directionalVector[GlShaderSources::kMaxLights * 3] = {};
    float directionalColor[GlShaderSources::kMaxLights * 3] = {};
    float pointPosition[GlShaderSources::kMaxLights * 3] = {};
    float pointColor[GlShaderSources::kMaxLights * 3] = {};
    float pointRange[GlShaderSources::kMaxLights] = {};
  };

  void CollectLights();
  void CollectMeshes(const Camera& camera, bool shadows, bool fog);
  bool DrawShadowMap(const Camera& camera);
  void DrawSky(const Matrix4x4& viewProjection);
  // Uses the program, setting the pass's uniforms when it does not hold them yet.
  void UseMeshProgram(GlMeshProgram& program);
  void DrawMesh(const Draw& draw);
  // Appends the sprite draw's vertices to spriteVertices, noting where they are.
  void AppendSprites(Draw& draw, const ViewPoint& view);
  // Draws the sprite draws blended[first..]: one call for a run of them with one material
  // (their vertices follow one another); returns the index after the run.
  std::size_t DrawSprites(std::size_t first, const SpriteFog& fog);
  void SetBlendMode(BlendMode mode);
  void BindTexture(const Material& material);

  GlAssets& assets;
  GlSpriteProgram& spriteProgram;
  GlSpriteBuffer& sprites;
  GlMeshPrograms meshPrograms;
  GlProgram skyGradientProgram, skyFoggedProgram, skyTexturedProgram;
  SkyUniforms skyGradient, skyFogged, skyTextured;
  GlShadowMap shadowMap;
  GLuint emptyVertexArray = 0;
  GLuint repeatSampler = 0;

  std::vector<Component*> components;
  std::vector<MeshRenderer*> meshRenderers;
  std::vector<LineRenderer*> lineRenderers;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<Light*> lights;
  const Light* mainLight = nullptr;
  LightData lightData;
  std::vector<SpriteVertex> spriteVertices;
  std::vector<Vector3> linePoints;
  RibbonScratch ribbonScratch;
  std::vector<Draw> opaque, blended;
  std::vector<ShadowCaster> casters;
  int mipLimit = 0;

  // The drawing pass (one per camera) and the state it has set.
  unsigned pass = 0;
  Matrix4x4 viewProjection{1.0f};
  Vector3 eye{0.0f};
  bool shadowsReady = false;
  GlMeshProgram* currentProgram = nullptr;
  GLuint boundTexture = 0;
  GLenum frontFace = 0;
  BlendMode blendMode = BlendMode::Opaque;

  std::shared_ptr<Material> defaultMaterial, defaultLineMaterial, defaultParticleMaterial;
};

}  // namespace Engine
