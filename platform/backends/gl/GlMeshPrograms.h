#pragma once
// The mesh program's variants, each compiled the first time a draw needs it and kept: one
// per combination of lighting, light counts, texture, vertex colours, opacity, shadow
// receiving, fog and where the fog is reckoned. Each variant remembers the drawing pass whose per-pass uniforms it holds
// and the colour last set, so that those are only set again when they change.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backends/gl/GlProgram.h"
#include "platform/math/Types.h"

namespace Engine {

struct MeshVariant {
  bool lit = false;
  bool textured = false;
  bool vertexColor = false;
  bool opaque = true;
  bool shadows = false;  // lit ones only
  bool fog = false;
  bool vertexFog = false;  // fogged ones only: the fog reckoned at the vertices
  int directionalLights = 0;  // lit ones only
  int pointLights = 0;        // lit ones only
  // The defines of the shader sources.
  std::string Defines() const;
  int Key() const;
};

struct GlMeshProgram {
  GlProgram program;
  GLint model = -1, normalMatrix = -1, viewProjection = -1, color = -1, texture = -1, eye = -1, ambient = -1,
        directionalVector = -1, directionalColor = -1, pointPosition = -1, pointColor = -1, pointRange = -1,
        shadowMatrix = -1, shadowMap = -1, shadowFade = -1, fogColor = -1, fogRange = -1;
  unsigned pass = 0;  // the drawing pass whose uniforms it holds; 0 for none
  Color lastColor{-1.0f, -1.0f, -1.0f, -1.0f};
};

class GlMeshPrograms {
 public:
  // The variant's program; none when it does not compile (the reason logged once).
  GlMeshProgram* Get(const MeshVariant& variant);
  std::size_t Count() const { return programs.size(); }

 private:
  std::unordered_map<int, std::unique_ptr<GlMeshProgram>> programs;
};

}  // namespace Engine
