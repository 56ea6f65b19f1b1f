#include "platform/backends/gl/GlSceneRenderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/backends/gl/GlShaderSources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

namespace Engine {
namespace {

std::shared_ptr<Material> MakeMaterial(ShaderKind kind) {
  auto material = std::make_shared<Material>();
  material->shader = kind;
  return material;
}

void SetColor(GLint location, const Color& c) {
  const float values[4] = {c.r, c.g, c.b, c.a};
  Gl::Uniform4fv(location, 1, values);
}

bool OnMask(const Component& component, const Camera& camera) {
  return (camera.CullingMask() & (1 << component.gameObject().Layer())) != 0;
}

ViewPoint ViewOf(const Camera& camera) {
  const Transform& t = camera.transform();
  return {t.Position(), t.Forward(), t.Right(), t.Up(), camera.Orthographic()};
}

}  // namespace

GlSceneRenderer::GlSceneRenderer(GlAssets& a, GlSpriteProgram& program, GlSpriteBuffer& buffer)
    : assets(a),
      spriteProgram(program),
      sprites(buffer),
      defaultMaterial(MakeMaterial(ShaderKind::Lit)),
      defaultLineMaterial(MakeMaterial(ShaderKind::Line)),
      defaultParticleMaterial(MakeMaterial(ShaderKind::Particle)) {}

GlSceneRenderer::~GlSceneRenderer() {
  if (emptyVertexArray) Gl::DeleteVertexArrays(1, &emptyVertexArray);
  if (repeatSampler) Gl::DeleteSamplers(1, &repeatSampler);
}

bool GlSceneRenderer::Initialise(std::string& error) {
  using namespace GlShaderSources;
  if (!meshProgram.Build(kMeshVertex, kMeshFragment, {"aPosition", "aNormal", "aUv", "aColor"}, error) ||
      !skyProgram.Build(kSkyVertex, kSkyFragment, {}, error))
    return false;
  const auto& m = meshProgram;
  mesh = {m.Uniform("uModel"),      m.Uniform("uNormalMatrix"), m.Uniform("uViewProjection"),
          m.Uniform("uColor"),      m.Uniform("uTexture"),      m.Uniform("uLit"),
          m.Uniform("uOpaque"),     m.Uniform("uAmbient"),      m.Uniform("uLightCount"),
          m.Uniform("uLightVector"), m.Uniform("uLightColor"),  m.Uniform("uLightRange")};
  const auto& k = skyProgram;
  sky = {k.Uniform("uInverseViewProjection"), k.Uniform("uTextured"),     k.Uniform("uTexture"),
         k.Uniform("uTint"),                  k.Uniform("uSkyColor"),     k.Uniform("uHorizonColor"),
         k.Uniform("uGroundColor")};
  Gl::GenVertexArrays(1, &emptyVertexArray);
  Gl::GenSamplers(1, &repeatSampler);
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return true;
}

void GlSceneRenderer::BeginFrame(World& world) {
  meshRenderers.clear();
  lineRenderers.clear();
  particleSystems.clear();
  lights.clear();
  for (Component* c : world.FindObjectsOfType<Component>()) {
    if (!c->Enabled()) continue;
    if (auto* r = dynamic_cast<MeshRenderer*>(c)) meshRenderers.push_back(r);
    else if (auto* l = dynamic_cast<LineRenderer*>(c)) lineRenderers.push_back(l);
    else if (auto* p = dynamic_cast<ParticleSystem*>(c)) particleSystems.push_back(p);
    else if (auto* light = dynamic_cast<Light*>(c); light && lights.size() < GlShaderSources::kMaxLights)
      lights.push_back(light);
  }
  mipLimit = QualitySettings::MasterTextureLimit();
}

void GlSceneRenderer::DrawCamera(const Camera& camera) {
  const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox:  // the sky comes after the opaque meshes, where they left room
    case CameraClearFlags::Depth:
      Gl::DepthMask(GL_TRUE);
      Gl::Clear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::SolidColor: {
      const Color& c = camera.BackgroundColor();
      Gl::ClearColor(c.r, c.g, c.b, c.a);
      Gl::DepthMask(GL_TRUE);
      Gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Nothing: break;
  }

  Gl::Enable(GL_DEPTH_TEST);
  Gl::DepthFunc(GL_LEQUAL);
  Gl::Enable(GL_CULL_FACE);
  Gl::BindSampler(0, repeatSampler);
  Gl::ActiveTexture(GL_TEXTURE0);

  const Vector3 eye = camera.transform().Position();
  const Vector3 forward = camera.transform().Forward();
  const auto distanceOf = [&](const Vector3& point) { return glm::dot(point - eye, forward); };
  opaque.clear();
  blended.clear();
  spriteVertices.clear();

  for (MeshRenderer* renderer : meshRenderers) {
    if (!OnMask(*renderer, camera)) continue;
    const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
    const GlMeshBuffers* buffers = filter ? assets.MeshBuffers(filter->SharedMesh()) : nullptr;
    if (!buffers) continue;
    const Bounds bounds = renderer->GetBounds();
    if (!camera.IsInView(bounds)) continue;
    const Matrix4x4 model = renderer->transform().LocalToWorldMatrix();
    for (const auto& slot : renderer->SharedMaterials()) {
      const Material& material = slot ? *slot : *defaultMaterial;
      (BlendModeOf(material) == BlendMode::Opaque ? opaque : blended)
          .push_back({distanceOf(bounds.Center()), &material, buffers, model, 0, 0});
    }
  }

  // Opaque meshes from the nearest (hidden pixels are not shaded), slots of one renderer in
  // their order; then the sky behind them.
  std::stable_sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
  UseMeshProgram(viewProjection);
  ApplyBlendMode(BlendMode::Opaque);
  for (const Draw& draw : opaque) DrawMesh(*draw.mesh, draw.model, *draw.material, true);
  if (camera.ClearFlags() == CameraClearFlags::Skybox) DrawSky(viewProjection);

  const ViewPoint view = ViewOf(camera);
  for (LineRenderer* line : lineRenderers) {
    if (!OnMask(*line, camera) || line->PositionCount() < 2) continue;
    const Bounds bounds = line->GetBounds();
    if (!camera.IsInView(bounds)) continue;
    const std::size_t first = spriteVertices.size();
    AppendRibbon(line->WorldPositions(), {line->StartWidth(), line->EndWidth(), line->StartColor(), line->EndColor()},
                 view, spriteVertices);
    const auto& material = line->SharedMaterial();
    blended.push_back({distanceOf(bounds.Center()), material ? material.get() : defaultLineMaterial.get(), nullptr,
                       Matrix4x4(1.0f), first, spriteVertices.size() - first});
  }
  for (ParticleSystem* system : particleSystems) {
    if (!OnMask(*system, camera) || system->Particles().empty()) continue;
    const std::size_t first = spriteVertices.size();
    for (const Particle& p : system->Particles()) AppendBillboard(system->WorldPosition(p), p.size, p.color, view, spriteVertices);
    const auto& material = system->SharedMaterial();
    blended.push_back({distanceOf(system->transform().Position()),
                       material ? material.get() : defaultParticleMaterial.get(), nullptr, Matrix4x4(1.0f), first,
                       spriteVertices.size() - first});
  }
  if (blended.empty()) return;

  std::stable_sort(blended.begin(), blended.end(), [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
  sprites.Upload(spriteVertices);
  for (const Draw& draw : blended) {
    ApplyBlendMode(BlendModeOf(*draw.material));
    if (draw.mesh) {
      Gl::Enable(GL_CULL_FACE);
      UseMeshProgram(viewProjection);
      DrawMesh(*draw.mesh, draw.model, *draw.material, false);
    } else {
      // Ribbons and billboards are seen from both sides.
      Gl::Disable(GL_CULL_FACE);
      spriteProgram.Use(viewProjection, draw.material->color);
      BindTexture(*draw.material);
      sprites.Bind();
      sprites.Draw(draw.first, draw.count);
    }
  }
  ApplyBlendMode(BlendMode::Opaque);
  Gl::BindVertexArray(0);
}

void GlSceneRenderer::DrawSky(const Matrix4x4& viewProjection) {
  // On the far plane: only where no mesh was drawn.
  Gl::Disable(GL_CULL_FACE);
  ApplyBlendMode(BlendMode::Opaque);
  Gl::DepthMask(GL_FALSE);
  skyProgram.Use();
  Gl::UniformMatrix4fv(sky.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
  const RenderSettingsData& settings = RenderSettings::Current();
  Gl::Uniform1i(sky.textured, settings.skybox ? 1 : 0);
  Gl::Uniform1i(sky.texture, 0);
  if (settings.skybox) {
    SetColor(sky.tint, settings.skybox->color);
    Gl::ActiveTexture(GL_TEXTURE0);
    Gl::BindSampler(0, repeatSampler);
    BindTexture(*settings.skybox);
  }
  SetColor(sky.skyColor, settings.skyColor);
  SetColor(sky.horizonColor, settings.horizonColor);
  SetColor(sky.groundColor, settings.groundColor);
  Gl::BindVertexArray(emptyVertexArray);
  Gl::DrawArrays(GL_TRIANGLES, 0, 3);
  Gl::BindVertexArray(0);
  Gl::DepthMask(GL_TRUE);
  Gl::Enable(GL_CULL_FACE);
}

void GlSceneRenderer::UseMeshProgram(const Matrix4x4& viewProjection) {
  meshProgram.Use();
  Gl::UniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  Gl::Uniform1i(mesh.texture, 0);
  const Color& ambient = RenderSettings::AmbientColor();
  const float ambientRgb[3] = {ambient.r, ambient.g, ambient.b};
  Gl::Uniform3fv(mesh.ambient, 1, ambientRgb);
  float vectors[GlShaderSources::kMaxLights * 4] = {};
  float colors[GlShaderSources::kMaxLights * 3] = {};
  float ranges[GlShaderSources::kMaxLights] = {};
  int count = 0;
  for (const Light* light : lights) {
    const bool point = light->Type() == LightType::Point;
    const Vector3 v = point ? light->transform().Position() : -light->transform().Forward();
    const Color& c = light->Color();
    const auto i = static_cast<std::size_t>(count++);
    vectors[4 * i] = v.x;
    vectors[4 * i + 1] = v.y;
    vectors[4 * i + 2] = v.z;
    vectors[4 * i + 3] = point ? 1.0f : 0.0f;
    colors[3 * i] = c.r * light->Intensity();
    colors[3 * i + 1] = c.g * light->Intensity();
    colors[3 * i + 2] = c.b * light->Intensity();
    ranges[i] = light->Range();
  }
  Gl::Uniform1i(mesh.lightCount, count);
  if (count > 0) {
    Gl::Uniform4fv(mesh.lightVector, count, vectors);
    Gl::Uniform3fv(mesh.lightColor, count, colors);
    Gl::Uniform1fv(mesh.lightRange, count, ranges);
  }
}

void GlSceneRenderer::DrawMesh(const GlMeshBuffers& buffers, const Matrix4x4& model, const Material& material,
                               bool opaque) {
  const glm::mat3 linear(model);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  // A mirroring scale turns the winding round.
  Gl::FrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
  Gl::UniformMatrix4fv(mesh.model, 1, GL_FALSE, glm::value_ptr(model));
  Gl::UniformMatrix3fv(mesh.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  SetColor(mesh.color, material.color);
  Gl::Uniform1i(mesh.lit, material.shader == ShaderKind::Lit ? 1 : 0);
  Gl::Uniform1i(mesh.opaque, opaque ? 1 : 0);
  BindTexture(material);
  Gl::BindVertexArray(buffers.vertexArray);
  Gl::DrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlSceneRenderer::BindTexture(const Material& material) {
  Gl::BindTexture(GL_TEXTURE_2D, assets.TextureOf(material.mainTexture, mipLimit));
}

}  // namespace Engine
