#pragma once
// The program that draws SpriteVertex triangles (ribbons, billboards, UI): texture x uniform
// colour x vertex colour, or the texture's red channel as coverage for glyph atlases. The
// scene's ribbons take its distance fog through a second variant of the same source.
#include <string>

#include "platform/backends/gl/GlProgram.h"
#include "platform/math/Types.h"

namespace Engine {

// Distance fog seen from eye: the colour mixed in from start, fully at start + 1 / scale.
struct SpriteFog {
  Vector3 eye{0.0f};
  Color color;
  float start = 0.0f;
  float scale = 0.0f;
};

class GlSpriteProgram {
 public:
  bool Build(std::string& error);
  // Uses the program with the transform and colour (and the fog, when given); texture unit 0.
  void Use(const Matrix4x4& viewProjection, const Color& color, const SpriteFog* fog = nullptr);
  // Whether the bound texture is a coverage atlas.
  void SetCoverageTexture(bool value);

 private:
  struct Variant {
    GlProgram program;
    GLint viewProjection = -1, color = -1, texture = -1, alphaTexture = -1, eye = -1, fogColor = -1, fogRange = -1;
  };
  static bool BuildVariant(Variant& variant, bool fog, std::string& error);

  Variant plain, fogged;
  Variant* current = &plain;
};

}  // namespace Engine
