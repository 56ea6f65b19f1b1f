/*
 * Builds mesh shader programs on demand, one for each distinct set of features. A variant turns
 * into preprocessor defines for the shared shader sources and into an integer key for the cache,
 * and Get builds on the first request for a key. Defines and Key must ignore the same settings and
 * tell the same ones apart, or a draw would get a program built for other features.
 */
#include "platform/backends/gl/GlMeshPrograms.h"

#include "platform/backends/gl/GlShaderSources.h"
#include "platform/engine/Log.h"

namespace Engine {
namespace {

std::string Define(const char* name, int value) { return std::string("#define ") + name + " " + std::to_string(value) + "\n"; }

}  // namespace

// Settings that cannot matter are switched off: an unlit variant gets no shadows and zero lights,
// whatever its fields say.
std::string MeshVariant::Defines() const {
  const bool shadowed = lit && shadows;
  const bool pixelFog = fog && !vertexFog;
  return Define("LIT", lit) + Define("TEXTURED", textured) + Define("VERTEX_COLOR", vertexColor) +
         Define("OPAQUE", opaque) + Define("SHADOWS", shadowed) + Define("FOG", fog) +
         Define("VERTEX_FOG", fog && vertexFog) + Define("DIRECTIONAL_LIGHTS", lit ? directionalLights : 0) +
         Define("POINT_LIGHTS", lit ? pointLights : 0) + Define("WORLD_POSITION", pixelFog || shadowed || (lit && pointLights > 0));
}

int MeshVariant::Key() const {
  const int flags = (lit ? 1 : 0) | (textured ? 2 : 0) | (vertexColor ? 4 : 0) | (opaque ? 8 : 0) |
                    (lit && shadows ? 16 : 0) | (fog ? 32 : 0) |
                    (fog && vertexFog ? 1 << 14 : 0);
  // Each light count has four bits, so it must stay below 16. Lit, textured and opaque with one
  // directional and two point lights gives 11 + 64 + 2048 = 2123.
  return flags | (lit ? directionalLights : 0) << 6 | (lit ? pointLights : 0) << 10;
}

GlMeshProgram* GlMeshPrograms::Get(const MeshVariant& variant) {
  // The entry starts out null and stays so if the build fails, so later requests return null
  // without building or logging again.
  auto [entry, added] = programs.try_emplace(variant.Key());
  if (!added) return entry->second.get();
  auto made = std::make_unique<GlMeshProgram>();
  std::string error;
  if (!made->program.Build(GlShaderSources::kMeshVertex, GlShaderSources::kMeshFragment,
                           {"aPosition", "aNormal", "aUv", "aColor"}, error, variant.Defines())) {
    Log::Error("Mesh shader variant " + std::to_string(variant.Key()) + " does not build: " + error);
    return nullptr;
  }
  const GlProgram& p = made->program;
  made->model = p.Uniform("uModel");
  made->normalMatrix = p.Uniform("uNormalMatrix");
  made->viewProjection = p.Uniform("uViewProjection");
  made->color = p.Uniform("uColor");
  made->texture = p.Uniform("uTexture");
  made->eye = p.Uniform("uEye");
  made->ambient = p.Uniform("uAmbient");
  made->directionalVector = p.Uniform("uDirectionalVector");
  made->directionalColor = p.Uniform("uDirectionalColor");
  made->pointPosition = p.Uniform("uPointPosition");
  made->pointColor = p.Uniform("uPointColor");
  made->pointRange = p.Uniform("uPointRange");
  made->shadowMatrix = p.Uniform("uShadowMatrix");
  made->shadowMap = p.Uniform("uShadowMap");
  made->shadowFade = p.Uniform("uShadowFade");
  made->fogColor = p.Uniform("uFogColor");
  made->fogRange = p.Uniform("uFogRange");
  entry->second = std::move(made);
  return entry->second.get();
}

}  // namespace Engine
