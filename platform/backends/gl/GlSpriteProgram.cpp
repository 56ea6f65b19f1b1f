/*
 * Builds the sprite source twice, without and with fog, and switches between the two. Use selects
 * a variant and sets its uniforms, and current remembers it for SetCoverageTexture, which must
 * therefore come after Use.
 */
#include "platform/backends/gl/GlSpriteProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/backends/gl/GlShaderSources.h"

namespace Engine {

bool GlSpriteProgram::BuildVariant(Variant& v, bool fog, std::string& error) {
  if (!v.program.Build(GlShaderSources::kSpriteVertex, GlShaderSources::kSpriteFragment, {"aPosition", "aUv", "aColor"},
                       error, fog ? "#define FOG 1\n" : "#define FOG 0\n"))
    return false;
  v.viewProjection = v.program.Uniform("uViewProjection");
  v.color = v.program.Uniform("uColor");
  v.texture = v.program.Uniform("uTexture");
  v.alphaTexture = v.program.Uniform("uAlphaTexture");
  v.eye = v.program.Uniform("uEye");
  v.fogColor = v.program.Uniform("uFogColor");
  v.fogRange = v.program.Uniform("uFogRange");
  return true;
}

// Stops at the first variant that fails; both must build before Use.
bool GlSpriteProgram::Build(std::string& error) {
  return BuildVariant(plain, false, error) && BuildVariant(fogged, true, error);
}

void GlSpriteProgram::Use(const Matrix4x4& matrix, const Color& c, const SpriteFog* fog) {
  current = fog ? &fogged : &plain;
  current->program.Use();
  Gl::UniformMatrix4fv(current->viewProjection, 1, GL_FALSE, glm::value_ptr(matrix));
  const float values[4] = {c.r, c.g, c.b, c.a};
  Gl::Uniform4fv(current->color, 1, values);
  Gl::Uniform1i(current->texture, 0);
  // Each Use turns coverage off again, so a glyph atlas has to ask for it anew.
  Gl::Uniform1i(current->alphaTexture, 0);
  if (fog) {
    Gl::Uniform3fv(current->eye, 1, glm::value_ptr(fog->eye));
    const float rgb[3] = {fog->color.r, fog->color.g, fog->color.b};
    Gl::Uniform3fv(current->fogColor, 1, rgb);
    // With start 20 and scale 0.1, fog is half at distance 25 and full at 30.
    Gl::Uniform2f(current->fogRange, fog->start, fog->scale);
  }
}

// Writes to the program in use, so no other program may have been put in use since Use.
void GlSpriteProgram::SetCoverageTexture(bool value) { Gl::Uniform1i(current->alphaTexture, value ? 1 : 0); }

}  // namespace Engine
