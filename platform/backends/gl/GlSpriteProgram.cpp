#include "platform/backends/gl/GlSpriteProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/backends/gl/GlShaderSources.h"

namespace Engine {

bool GlSpriteProgram::Build(std::string& error) {
  if (!program.Build(GlShaderSources::kSpriteVertex, GlShaderSources::kSpriteFragment, {"aPosition", "aUv", "aColor"},
                     error))
    return false;
  viewProjection = program.Uniform("uViewProjection");
  color = program.Uniform("uColor");
  texture = program.Uniform("uTexture");
  alphaTexture = program.Uniform("uAlphaTexture");
  return true;
}

void GlSpriteProgram::Use(const Matrix4x4& matrix, const Color& c) {
  program.Use();
  Gl::UniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(matrix));
  const float values[4] = {c.r, c.g, c.b, c.a};
  Gl::Uniform4fv(color, 1, values);
  Gl::Uniform1i(texture, 0);
  Gl::Uniform1i(alphaTexture, 0);
}

void GlSpriteProgram::SetCoverageTexture(bool value) { Gl::Uniform1i(alphaTexture, value ? 1 : 0); }

}  // namespace Engine
