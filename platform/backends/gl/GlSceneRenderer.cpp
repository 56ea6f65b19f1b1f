/*
 * Draws the 3D scene for one camera at a time from lists gathered once a frame. BeginFrame sorts
 * the enabled components by kind and packs the lights; DrawCamera then lists the meshes in view,
 * renders the shadow map if one of them receives shadows, draws the opaque meshes, the sky, and
 * last the blended meshes, lines and particles. Program, texture, winding and blend mode are
 * remembered to save OpenGL calls, so code that changes them directly has to reset what is
 * remembered. The lists hold plain pointers, so BeginFrame must run before each frame's cameras
 * and the components must outlive the drawing.
 */
#include "platform/backends/gl/GlSceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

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

// Unit 0 is for the material's texture, so the shadow map can stay bound beside it for the whole
// pass.
constexpr int kShadowUnit = 1;
// Shadows fade out over the last part of the shadow distance.
constexpr float kShadowFadeStart = 0.8f;
// The fog is reckoned at the vertices of meshes whose triangles are at most this part of the
// distance over which it thickens (so it is off by at most that much anywhere inside them),
// at each pixel on larger ones.
constexpr float kVertexFogEdge = 0.05f;

std::shared_ptr<Material> MakeMaterial(ShaderKind kind) {
  auto material = std::make_shared<Material>();
  material->shader = kind;
  return material;
}

void SetColor(GLint location, const Color& c) {
  const float values[4] = {c.r, c.g, c.b, c.a};
  Gl::Uniform4fv(location, 1, values);
}

void SetRgb(GLint location, const Color& c) {
  const float values[3] = {c.r, c.g, c.b};
  Gl::Uniform3fv(location, 1, values);
}

// Packs vectors three floats apart, the layout Uniform3fv reads arrays in: index 2 fills floats 6
// to 8.
void Store(float* to, std::size_t index, const Vector3& v) {
  to[3 * index] = v.x;
  to[3 * index + 1] = v.y;
  to[3 * index + 2] = v.z;
}

// 1 / the distance over which the fog thickens.
float FogScale(const RenderSettingsData& settings) {
  // Fog from 10 to 60 gives 0.02. The floor keeps an end at or before the start from dividing by
  // zero or turning negative: 20 to 20 gives 1000. The result is above zero in every case, and
  // DrawSprites takes a scale above zero to mean that there is fog.
  return 1.0f / std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-3f);
}

bool OnMask(const Component& component, const Camera& camera) {
  // A layer is one bit of the mask: layer 3 is drawn when the bit with value 8 is set.
  return (camera.CullingMask() & (1 << component.gameObject().Layer())) != 0;
}

ViewPoint ViewOf(const Camera& camera) {
  const Transform& t = camera.transform();
  const float height = std::max(camera.PixelRect().Height(), 1.0f);
  // The height in the world that one pixel covers. An orthographic size of 5 on 1000 pixels gives
  // 0.01 at any depth. In perspective it is the height at distance one, to be multiplied by the
  // distance: 90 degrees on 1000 pixels gives 0.002.
  const float pixel = camera.Orthographic() ? 2.0f * camera.OrthographicSize() / height
                                            : 2.0f * std::tan(glm::radians(camera.FieldOfView()) * 0.5f) / height;
  return {t.Position(), t.Forward(), t.Right(), t.Up(), camera.Orthographic(), pixel};
}

}  // namespace

// The default materials serve mesh slots, lines and particle systems that have none, so that a
// Draw has a material to point to and the drawing code needs no null test.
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
  // The sky takes no attributes, as it is drawn from an empty vertex array. There is no variant
  // with both texture and fog, because DrawSky leaves the fog out when there is a skybox.
  if (!skyGradientProgram.Build(kSkyVertex, kSkyFragment, {}, error, "#define TEXTURED 0\n#define FOG 0\n") ||
      !skyFoggedProgram.Build(kSkyVertex, kSkyFragment, {}, error, "#define TEXTURED 0\n#define FOG 1\n") ||
      !skyTexturedProgram.Build(kSkyVertex, kSkyFragment, {}, error, "#define TEXTURED 1\n#define FOG 0\n") ||
      !shadowMap.Initialise(error))
    return false;
  // A uniform that a variant lacks gets location -1, which OpenGL silently ignores when set, so
  // DrawSky can set the fog colour without asking which variant it uses.
  const auto uniformsOf = [](const GlProgram& p) {
    return SkyUniforms{p.Uniform("uInverseViewProjection"), p.Uniform("uTexture"),      p.Uniform("uTint"),
                       p.Uniform("uSkyColor"),              p.Uniform("uHorizonColor"), p.Uniform("uGroundColor"),
                       p.Uniform("uFogColor")};
  };
  skyGradient = uniformsOf(skyGradientProgram);
  skyFogged = uniformsOf(skyFoggedProgram);
  skyTextured = uniformsOf(skyTexturedProgram);
  // The variants every scene needs are ready before the first frame.
  MeshVariant unlit;
  MeshVariant lit;
  lit.lit = true;
  lit.directionalLights = 1;
  // A failure here stops the start-up, while a variant that fails later only leaves out the meshes
  // that need it (see DrawMesh).
  if (!meshPrograms.Get(unlit) || !meshPrograms.Get(lit)) {
    error = "the mesh program does not build";
    return false;
  }
  // A core context refuses to draw without a vertex array bound, so the sky, which has no vertex
  // data, binds this empty one.
  Gl::GenVertexArrays(1, &emptyVertexArray);
  // While it is bound to a texture unit, a sampler overrides the filtering and wrapping set on the
  // texture itself.
  Gl::GenSamplers(1, &repeatSampler);
  // Minified, the nearest texel of the nearest mipmap level: filtering costs a software
  // rasteriser more than the rest of the ground's shading, for a change too small to see
  // (magnified textures are still filtered).
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
  Gl::SamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return true;
}

// Lights beyond kMaxLights are left out in the order the world returns them, whatever their
// brightness; the limit also bounds the indices CollectLights writes to.
void GlSceneRenderer::BeginFrame(World& world) {
  meshRenderers.clear();
  lineRenderers.clear();
  particleSystems.clear();
  lights.clear();
  world.FindObjectsOfType(components);
  for (Component* c : components) {
    if (!c->Enabled()) continue;
    if (auto* r = dynamic_cast<MeshRenderer*>(c)) meshRenderers.push_back(r);
    else if (auto* l = dynamic_cast<LineRenderer*>(c)) lineRenderers.push_back(l);
    else if (auto* p = dynamic_cast<ParticleSystem*>(c)) particleSystems.push_back(p);
    else if (auto* light = dynamic_cast<Light*>(c); light && lights.size() < GlShaderSources::kMaxLights)
      lights.push_back(light);
  }
  CollectLights();
  mipLimit = QualitySettings::MasterTextureLimit();
}

// Packs the lights into the arrays UseMeshProgram uploads. The first directional light with
// shadows becomes mainLight and takes directional index 0 wherever it stands in the world. With a
// point light P, a directional A without shadows and a directional B with them, B gets directional
// 0, A directional 1 and P point 0.
void GlSceneRenderer::CollectLights() {
  mainLight = nullptr;
  for (const Light* light : lights)
    if (light->Type() == LightType::Directional && light->Shadows()) {
      mainLight = light;
      break;
    }
  // Starts the counts afresh, as add takes each light's index from them.
  lightData = LightData{};
  const auto add = [this](const Light* light) {
    const Color& c = light->Color();
    // Intensity is folded into the colour, which may therefore exceed one: (1, 0.5, 0) at
    // intensity 2 is stored as (2, 1, 0).
    const Vector3 color(c.r * light->Intensity(), c.g * light->Intensity(), c.b * light->Intensity());
    if (light->Type() == LightType::Directional) {
      const auto i = static_cast<std::size_t>(lightData.directional++);
      // Turned round, so that the stored vector points towards the light; DrawShadowMap passes the
      // same direction.
      Store(lightData.directionalVector, i, -light->transform().Forward());
      Store(lightData.directionalColor, i, color);
    } else {
      const auto i = static_cast<std::size_t>(lightData.point++);
      Store(lightData.pointPosition, i, light->transform().Position());
      Store(lightData.pointColor, i, color);
      lightData.pointRange[i] = light->Range();
    }
  };
  if (mainLight) add(mainLight);
  for (const Light* light : lights)
    if (light != mainLight && light->Type() == LightType::Directional) add(light);
  for (const Light* light : lights)
    if (light->Type() == LightType::Point) add(light);
}

// Fills opaque, blended and casters in one walk over the mesh renderers. It measures from eye, so
// DrawCamera has to set that first. Renderers off the camera's mask, without a mesh filter or
// without mesh buffers add nothing, not even a shadow.
void GlSceneRenderer::CollectMeshes(const Camera& camera, bool shadows, bool fog) {
  const Vector3 forward = camera.transform().Forward();
  const Bounds shadowed = shadows ? GlShadowMap::ViewSlice(camera, QualitySettings::ShadowDistance()) : Bounds();
  const RenderSettingsData& settings = RenderSettings::Current();
  // Fog from 20 to 120 allows edges of up to 5 units. A mesh whose longest edge is 2 passes at
  // scale 2 (4 units) and goes to per-pixel fog at scale 3 (6 units).
  const float vertexFogEdge = kVertexFogEdge * (settings.fogEndDistance - settings.fogStartDistance);
  opaque.clear();
  blended.clear();
  casters.clear();
  for (MeshRenderer* renderer : meshRenderers) {
    if (!OnMask(*renderer, camera)) continue;
    const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
    const GlMeshBuffers* buffers = filter ? assets.MeshBuffers(filter->SharedMesh()) : nullptr;
    if (!buffers) continue;
    const Bounds bounds = renderer->GetBounds();
    const Matrix4x4 model = renderer->transform().LocalToWorldMatrix();
    // The first three columns are the model's axes in the world, so their lengths are its scales;
    // without shear, the largest is the most an edge can be stretched.
    const float largestScale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    const bool vertexFog = fog && buffers->longestEdge * largestScale <= vertexFogEdge;
    const auto& slots = renderer->SharedMaterials();
    // One empty or opaque slot is enough for the whole mesh to cast. A renderer with no slots
    // casts too, although the loop below then draws nothing for it.
    if (shadows && renderer->CastShadows() &&
        (slots.empty() || std::any_of(slots.begin(), slots.end(), [](const auto& slot) {
           return !slot || BlendModeOf(*slot) == BlendMode::Opaque;
         })))
      casters.push_back({buffers, model, bounds, glm::determinant(glm::mat3(model)) < 0.0f});
    // Tested only after the casters are collected: a mesh outside the view can still throw its
    // shadow into it.
    if (!camera.IsInView(bounds)) continue;
    // Depth along the viewing direction, not the straight distance: a centre 10 ahead and 10 to
    // the side counts as 10.
    const float distance = glm::dot(bounds.Center() - eye, forward);
    // Each slot draws the whole mesh once more with its own material. The slots share one
    // distance, so the order number, taken from the list's size, keeps their sequence through the
    // sort.
    for (const auto& slot : slots) {
      const Material& material = slot ? *slot : *defaultMaterial;
      const bool isOpaque = BlendModeOf(material) == BlendMode::Opaque;
      MeshVariant variant;
      variant.lit = material.shader == ShaderKind::Lit;
      variant.textured = material.mainTexture != nullptr;
      variant.vertexColor = buffers->vertexColors;
      variant.opaque = isOpaque;
      // Shadow lookups cost every pixel: only receivers that reach into the shadowed part of the view.
      variant.shadows = variant.lit && shadows && renderer->ReceiveShadows() && shadowed.Intersects(bounds);
      variant.fog = fog;
      variant.vertexFog = vertexFog;
      variant.directionalLights = lightData.directional;
      variant.pointLights = lightData.point;
      auto& list = isOpaque ? opaque : blended;
      list.push_back({distance, list.size(), &material, buffers, variant, model});
    }
  }
}

// Leaves the map alone when no listed mesh receives shadows. On false, DrawMesh falls back to the
// variants without shadows. DrawCamera calls it only when mainLight is set.
bool GlSceneRenderer::DrawShadowMap(const Camera& camera) {
  const bool receivers = std::any_of(opaque.begin(), opaque.end(), [](const Draw& d) { return d.variant.shadows; }) ||
                         std::any_of(blended.begin(), blended.end(), [](const Draw& d) { return d.variant.shadows; });
  if (!receivers) return false;
  if (!shadowMap.Render(camera, -mainLight->transform().Forward(), QualitySettings::ShadowDistance(),
                        QualitySettings::ShadowResolution(), casters))
    return false;
  shadowMap.Bind(kShadowUnit);
  return true;
}

void GlSceneRenderer::DrawCamera(const Camera& camera) {
  // A new number makes each mesh program load its per-pass uniforms again at its first use for
  // this camera.
  ++pass;
  viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  eye = camera.transform().Position();
  // Other drawing may have changed the OpenGL state since the last camera, so what was remembered
  // no longer counts. A frontFace of 0 is neither winding, so the first mesh sets it.
  currentProgram = nullptr;
  boundTexture = 0;
  frontFace = 0;
  const RenderSettingsData& settings = RenderSettings::Current();
  const bool shadows = mainLight && QualitySettings::ShadowDistance() > 0.0f;
  // The listing comes first because it fills the casters and marks the receivers that
  // DrawShadowMap goes by.
  CollectMeshes(camera, shadows, settings.fog);
  shadowsReady = shadows && DrawShadowMap(camera);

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
  // Less or equal, not less: a later slot of a mesh lies at exactly the depth of the one before,
  // and the sky at exactly the cleared depth.
  Gl::DepthFunc(GL_LEQUAL);
  Gl::Enable(GL_CULL_FACE);
  Gl::BindSampler(0, repeatSampler);
  // BindTexture binds to whichever unit is active, so unit 0 is chosen after the shadow map has
  // been bound to its own.
  Gl::ActiveTexture(GL_TEXTURE0);

  // Opaque meshes from the nearest (hidden pixels are not shaded), slots of one renderer in
  // their order; then the sky behind them. A plain sort with the order as the tie-break: a
  // stable one takes a buffer from the heap.
  std::sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
  });
  // Set and applied directly: SetBlendMode would do nothing if the remembered mode were already
  // Opaque, even when other code had since changed the real state.
  blendMode = BlendMode::Opaque;
  ApplyBlendMode(BlendMode::Opaque);
  for (const Draw& draw : opaque) DrawMesh(draw);
  if (camera.ClearFlags() == CameraClearFlags::Skybox) DrawSky(viewProjection);
  // Most of the pixels are drawn: a software rasteriser gets on with them while the rest is prepared.
  Gl::Flush();

  const Vector3 forward = camera.transform().Forward();
  const auto distanceOf = [&](const Vector3& point) { return glm::dot(point - eye, forward); };
  // Lines and particle systems join the blended meshes in one list, so that all of them sort
  // together. Their null mesh marks them as sprites. Order numbers run on from the list's size, so
  // at equal distance meshes come first, then lines, then particle systems.
  for (LineRenderer* line : lineRenderers) {
    if (!OnMask(*line, camera) || line->PositionCount() < 2) continue;
    const Bounds bounds = line->GetBounds();
    if (!camera.IsInView(bounds)) continue;
    const auto& material = line->SharedMaterial();
    Draw draw{distanceOf(bounds.Center()), blended.size(), material ? material.get() : defaultLineMaterial.get()};
    draw.line = line;
    blended.push_back(draw);
  }
  for (ParticleSystem* system : particleSystems) {
    if (!OnMask(*system, camera) || system->Particles().empty()) continue;
    const auto& material = system->SharedMaterial();
    // A system is sorted as a whole by its transform's position; its particles keep their own
    // order within it.
    Draw draw{distanceOf(system->transform().Position()), blended.size(),
              material ? material.get() : defaultParticleMaterial.get()};
    draw.particles = system;
    blended.push_back(draw);
  }
  if (blended.empty()) return;

  // Farthest first, because blending mixes each draw with what is already behind it.
  std::sort(blended.begin(), blended.end(), [](const Draw& a, const Draw& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
  });
  // Sprites made in the drawing order, so that neighbours with one material are one draw.
  const ViewPoint view = ViewOf(camera);
  // All sprites of the pass go into one vector and one upload; each Draw keeps the range that
  // belongs to it.
  spriteVertices.clear();
  for (Draw& draw : blended)
    if (!draw.mesh) AppendSprites(draw, view);
  if (!spriteVertices.empty()) sprites.Upload(spriteVertices);
  const SpriteFog fog = settings.fog ? SpriteFog{eye, settings.fogColor, settings.fogStartDistance, FogScale(settings)}
                                     : SpriteFog{};
  // Follows the real state, which the opaque pass left on, so that OpenGL is only called where
  // meshes and sprites alternate.
  bool culling = true;
  // The loop has no step of its own: a mesh moves on by one, DrawSprites by the whole run it
  // merged.
  for (std::size_t i = 0; i < blended.size();) {
    const Draw& draw = blended[i];
    SetBlendMode(BlendModeOf(*draw.material));
    // Ribbons and billboards are seen from both sides.
    if (culling != (draw.mesh != nullptr)) {
      culling = draw.mesh != nullptr;
      if (culling) Gl::Enable(GL_CULL_FACE);
      else Gl::Disable(GL_CULL_FACE);
    }
    if (draw.mesh) {
      DrawMesh(draw);
      ++i;
    } else {
      i = DrawSprites(i, fog);
    }
  }
  // Back to the state the opaque pass works in, whatever the last blended draw was.
  Gl::Enable(GL_CULL_FACE);
  SetBlendMode(BlendMode::Opaque);
  Gl::BindVertexArray(0);
}

// Records the range in vertices, not in sprites: 6 vertices added after 12 give first 12 and count
// 6. It must run in the sorted order, since DrawSprites relies on neighbours in the list being
// neighbours in the buffer.
void GlSceneRenderer::AppendSprites(Draw& draw, const ViewPoint& view) {
  draw.first = spriteVertices.size();
  if (draw.line) {
    draw.line->WorldPositions(linePoints);
    AppendRibbon(linePoints,
                 {draw.line->StartWidth(), draw.line->EndWidth(), draw.line->StartColor(), draw.line->EndColor()}, view,
                 ribbonScratch, spriteVertices);
  } else {
    for (const Particle& p : draw.particles->Particles())
      AppendBillboard(draw.particles->WorldPosition(p), p.size, p.color, view, spriteVertices);
  }
  draw.count = spriteVertices.size() - draw.first;
}

// Draws a run of neighbouring sprites with the same material in one call and returns the index
// after it. Three such draws of 6, 12 and 6 vertices starting at vertex 24 become one call for 24
// vertices from 24, and the result is first + 3. A mesh in between ends the run, as it has to be
// blended in its place.
std::size_t GlSceneRenderer::DrawSprites(std::size_t first, const SpriteFog& fog) {
  const Draw& draw = blended[first];
  std::size_t end = first + 1, count = draw.count;
  // Compares the material objects, not their contents: two equal but separate materials make two
  // draws.
  while (end < blended.size() && !blended[end].mesh && blended[end].material == draw.material)
    count += blended[end++].count;
  // Additive billboards would brighten towards the fog colour: only ribbons take the fog.
  const bool fogged = fog.scale > 0.0f && BlendModeOf(*draw.material) == BlendMode::Alpha;
  spriteProgram.Use(viewProjection, draw.material->color, fogged ? &fog : nullptr);
  // The sprite program is now the current one; without this reset, the next mesh could take its
  // own program for current and set uniforms on the wrong one.
  currentProgram = nullptr;
  BindTexture(*draw.material);
  sprites.Bind();
  sprites.Draw(draw.first, count);
  return end;
}

void GlSceneRenderer::SetBlendMode(BlendMode mode) {
  if (mode == blendMode) return;
  blendMode = mode;
  ApplyBlendMode(mode);
}

void GlSceneRenderer::DrawSky(const Matrix4x4& matrix) {
  // On the far plane: only where no mesh was drawn.
  Gl::Disable(GL_CULL_FACE);
  // The sky is tested against the depth but leaves it untouched. Writing is switched on again
  // below, since later depth clears and opaque meshes need it.
  Gl::DepthMask(GL_FALSE);
  const RenderSettingsData& settings = RenderSettings::Current();
  const bool fogged = !settings.skybox && settings.fog;
  const SkyUniforms& sky = settings.skybox ? skyTextured : fogged ? skyFogged : skyGradient;
  (settings.skybox ? skyTexturedProgram : fogged ? skyFoggedProgram : skyGradientProgram).Use();
  currentProgram = nullptr;
  // The inverse takes positions on the screen back to positions in the world.
  Gl::UniformMatrix4fv(sky.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(glm::inverse(matrix)));
  if (settings.skybox) {
    Gl::Uniform1i(sky.texture, 0);
    SetColor(sky.tint, settings.skybox->color);
    BindTexture(*settings.skybox);
  } else {
    SetColor(sky.skyColor, settings.skyColor);
    SetColor(sky.horizonColor, settings.horizonColor);
    SetColor(sky.groundColor, settings.groundColor);
    SetColor(sky.fogColor, settings.fogColor);
  }
  Gl::BindVertexArray(emptyVertexArray);
  Gl::DrawArrays(GL_TRIANGLES, 0, 3);
  Gl::BindVertexArray(0);
  Gl::DepthMask(GL_TRUE);
  Gl::Enable(GL_CULL_FACE);
}

// Uniform values stay with their program when another is used, so each program needs the values of
// a pass only once, however often the draws switch between variants. Locations of -1 mark what a
// variant does without.
void GlSceneRenderer::UseMeshProgram(GlMeshProgram& program) {
  if (currentProgram != &program) {
    program.program.Use();
    currentProgram = &program;
  }
  // Tested after the switch above: even a program that is up to date must be current before
  // DrawMesh sets its model matrix and colour.
  if (program.pass == pass) return;
  program.pass = pass;
  Gl::UniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  if (program.texture >= 0) Gl::Uniform1i(program.texture, 0);
  if (program.eye >= 0) Gl::Uniform3fv(program.eye, 1, glm::value_ptr(eye));
  if (program.ambient >= 0) SetRgb(program.ambient, RenderSettings::AmbientColor());
  if (program.directionalVector >= 0) {
    // The variant was chosen with these same light counts, so its arrays have as many elements as
    // are uploaded here.
    Gl::Uniform3fv(program.directionalVector, lightData.directional, lightData.directionalVector);
    Gl::Uniform3fv(program.directionalColor, lightData.directional, lightData.directionalColor);
  }
  if (program.pointPosition >= 0) {
    Gl::Uniform3fv(program.pointPosition, lightData.point, lightData.pointPosition);
    Gl::Uniform3fv(program.pointColor, lightData.point, lightData.pointColor);
    Gl::Uniform1fv(program.pointRange, lightData.point, lightData.pointRange);
  }
  if (program.shadowMatrix >= 0) {
    const float distance = QualitySettings::ShadowDistance();
    Gl::UniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMap.TextureMatrix()));
    Gl::Uniform1i(program.shadowMap, kShadowUnit);
    // The start of the fade and one over its length: a shadow distance of 50 gives 40 and 0.1, so
    // the fade is complete at 50. DrawCamera allows shadows only for a distance above zero, which
    // keeps the division valid.
    Gl::Uniform2f(program.shadowFade, distance * kShadowFadeStart, 1.0f / (distance * (1.0f - kShadowFadeStart)));
  }
  if (program.fogColor >= 0) {
    const RenderSettingsData& settings = RenderSettings::Current();
    SetRgb(program.fogColor, settings.fogColor);
    Gl::Uniform2f(program.fogRange, settings.fogStartDistance, FogScale(settings));
  }
}

void GlSceneRenderer::DrawMesh(const Draw& draw) {
  MeshVariant variant = draw.variant;
  // CollectMeshes marked the receivers before the shadow map was tried; if the map wasn't
  // rendered, the variant without shadows is used.
  variant.shadows = variant.shadows && shadowsReady;
  GlMeshProgram* program = meshPrograms.Get(variant);
  // A variant that doesn't compile leaves its mesh undrawn and the rest of the pass goes on.
  if (!program) return;
  UseMeshProgram(*program);
  // The determinant is negative when an odd number of axes is mirrored: scale (-1, 1, 1) gives -1
  // and turns the winding, (-1, -1, 1) gives 1 and keeps it.
  const glm::mat3 linear(draw.model);
  // A mirroring scale turns the winding round.
  const GLenum winding = glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW;
  if (winding != frontFace) {
    frontFace = winding;
    Gl::FrontFace(winding);
  }
  Gl::UniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(draw.model));
  if (program->normalMatrix >= 0) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling,
    // where the model matrix itself would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    Gl::UniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  }
  // Kept across passes and frames, since the colour belongs to the mesh and not to the camera. It
  // starts at -1 in each channel, so that the first ordinary colour is set.
  if (!(program->lastColor == draw.material->color)) {
    program->lastColor = draw.material->color;
    SetColor(program->color, draw.material->color);
  }
  if (variant.textured) BindTexture(*draw.material);
  Gl::BindVertexArray(draw.mesh->vertexArray);
  // The vertex array brings its index buffer along, so the null pointer means an offset of zero
  // into that buffer.
  Gl::DrawElements(GL_TRIANGLES, draw.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

// Remembers one texture only, which holds as long as unit 0 stays the active one. Sprites call it
// for materials without a texture too, so the null is passed on and assets decides what is bound.
void GlSceneRenderer::BindTexture(const Material& material) {
  const GLuint texture = assets.TextureOf(material.mainTexture, mipLimit);
  if (texture == boundTexture) return;
  boundTexture = texture;
  Gl::BindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Engine
