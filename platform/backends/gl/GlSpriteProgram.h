#pragma once
// The program that draws SpriteVertex triangles (ribbons, billboards, UI): texture x uniform
// colour x vertex colour, or the texture's red channel as coverage for glyph atlases.
#include <string>

#include "platform/backends/gl/GlProgram.h"
#include "platform/math/Types.h"

namespace Engine {

class GlSpriteProgram {
 public:
  bool Build(std::string& error);
  // Uses the program with the transform and colour; texture unit 0.
  void Use(const Matrix4x4& viewProjection, const Color& color);
  // Whether the bound texture is a coverage atlas.
  void SetCoverageTexture(bool value);

 private:
  GlProgram program;
  GLint viewProjection = -1, color = -1, texture = -1, alphaTexture = -1;
};

}  // namespace Engine
