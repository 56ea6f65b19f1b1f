/*
 * Chooses a blend mode from a material's shader kind and sets it as global blend and depth write
 * state, which stays until the next call.
 */
#include "platform/backends/gl/GlBlendMode.h"

#include "platform/backends/gl/GlFunctions.h"
#include "platform/render/Material.h"

namespace Engine {

BlendMode BlendModeOf(const Material& material) {
  switch (material.shader) {
    case ShaderKind::Transparent:
    case ShaderKind::Line: return BlendMode::Alpha;
    case ShaderKind::Particle: return BlendMode::Additive;
    default: return BlendMode::Opaque;
  }
}

void ApplyBlendMode(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    Gl::Disable(GL_BLEND);
    Gl::DepthMask(GL_TRUE);
    return;
  }
  Gl::Enable(GL_BLEND);
  // This mask also blocks depth clears, so it must be on again before the depth buffer is cleared.
  Gl::DepthMask(GL_FALSE);
  // Alpha 0.5 drawn over 0.5 leaves 0.5 + 0.5 * (1 - 0.5) = 0.75.
  if (mode == BlendMode::Alpha) Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else Gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Engine
