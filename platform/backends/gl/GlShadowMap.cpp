/*
 * Fits an orthographic light view round the near part of a camera's view, draws the casters' depth
 * into it, and supplies the matrix and comparing sampler that receivers read it with. Initialise
 * must succeed before Render, and Render before TextureMatrix and Bind are of use. Render works
 * out the fit on each call but draws only when the projection or the casters differ from those it
 * remembers.
 */
#include "platform/backends/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backends/gl/GlShaderSources.h"
#include "platform/render/Camera.h"

namespace Engine {
namespace {

// Order counts: the same casters listed differently compare as changed and cost a redraw. The
// pointers are compared first, so a remembered mesh is read only if a current caster still uses
// it.
bool SameCasters(const std::vector<ShadowCaster>& a, const std::vector<ShadowCaster>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ShadowCaster& x, const ShadowCaster& y) {
    return x.mesh == y.mesh && x.mesh->indexCount == y.mesh->indexCount && x.model == y.model;
  });
}

// The corners of the camera's view from the near plane to the distance.
void SliceCorners(const Camera& camera, float distance, Vector3 (&corners)[8]) {
  const float nearDepth = camera.NearClipPlane();
  // Never nearer than the near plane: with near 0.3, a distance of 0.1 gives a flat slice at 0.3.
  // Below, bits 0, 1 and 2 of i choose x, y and depth, so corner 5 is (1, 0, far).
  const float farDepth = std::max(nearDepth, std::min(camera.FarClipPlane(), distance));
  for (int i = 0; i < 8; ++i)
    corners[i] = camera.ViewportToWorldPoint(
        Vector3(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), (i & 4) ? farDepth : nearDepth));
}

}  // namespace

Bounds GlShadowMap::ViewSlice(const Camera& camera, float distance) {
  Vector3 corners[8];
  SliceCorners(camera, distance, corners);
  // Starts as an empty box on a corner, so that the world origin is not drawn into it.
  Bounds slice(corners[0], Vector3(0.0f));
  for (const Vector3& corner : corners) slice.Encapsulate(corner);
  return slice;
}

GlShadowMap::~GlShadowMap() {
  if (sampler) Gl::DeleteSamplers(1, &sampler);
}

bool GlShadowMap::Initialise(std::string& error) {
  if (!depthProgram.Build(GlShaderSources::kDepthVertex, GlShaderSources::kDepthFragment, {"aPosition"}, error))
    return false;
  modelViewProjection = depthProgram.Uniform("uModelViewProjection");
  Gl::GenSamplers(1, &sampler);
  Gl::SamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  Gl::SamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  Gl::SamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  Gl::SamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a read returns the share of texels whose stored depth is not nearer than
  // the reference, and linear filtering blends those results.
  Gl::SamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  Gl::SamplerParameteri(sampler, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  return true;
}

bool GlShadowMap::Render(const Camera& camera, const Vector3& towardsLight, float distance, int size,
                         const std::vector<ShadowCaster>& casters) {
  GLint framebuffer = 0, viewport[4] = {}, scissor[4] = {};
  Gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  Gl::GetIntegerv(GL_VIEWPORT, viewport);
  Gl::GetIntegerv(GL_SCISSOR_BOX, scissor);
  // A new map holds nothing, so what was drawn is forgotten. Clearing the casters alone would not
  // do: with none inside, empty would equal empty and the map would stay uncleared. The zero
  // matrix never equals a light projection, whose last element is 1.
  if (map.Width() != size) {
    FramebufferFormat format;
    format.colorFormat = 0;
    format.depthBits = 24;
    format.depthAsTexture = true;
    drawnCasters.clear();
    drawnViewProjection = Matrix4x4(0.0f);
    if (!map.Create(size, size, format)) {
      Gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
      return false;
    }
  }

  // The sphere round the slice of the view from the near plane to the shadow distance.
  Vector3 corners[8];
  SliceCorners(camera, distance, corners);
  Vector3 center(0.0f);
  for (const Vector3& corner : corners) center += corner / 8.0f;
  float radius = 0.0f;
  for (const Vector3& corner : corners) radius = std::max(radius, glm::length(corner - center));
  // Rounding up to sixteenths hides float noise as the camera turns, which would otherwise change
  // the map's scale: 20.01 becomes 20.0625.
  radius = std::ceil(radius * 16.0f) / 16.0f;

  // Only casters over the map's square and not wholly below the sphere can shadow the slice
  // (so a turning rotor far away does not redraw the map).
  const Vector3 up = std::abs(towardsLight.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  // The other up vector serves a nearly vertical light, where the usual one is almost parallel to
  // the view. The rows of this matrix are the map's right and up axes.
  const Matrix4x4 axes = glm::lookAtLH(center + towardsLight, center, up);
  // How far the caster's box lies from the centre along the axis, beyond its own reach.
  const auto beyond = [&center](const Bounds& box, const Vector3& axis) {
    return std::abs(glm::dot(box.Center() - center, axis)) - glm::dot(glm::abs(axis), box.Extents());
  };
  // With radius 10, a box 12 to the side with reach 3 gives 9 and stays; with reach 1 it gives 11
  // and goes. Towards the light there is no limit, as high casters still throw shadows down.
  inside.clear();
  for (const ShadowCaster& caster : casters)
    if (beyond(caster.bounds, Vector3(axes[0][0], axes[1][0], axes[2][0])) <= radius &&
        beyond(caster.bounds, Vector3(axes[0][1], axes[1][1], axes[2][1])) <= radius &&
        glm::dot(caster.bounds.Center() - center, towardsLight) + glm::dot(glm::abs(towardsLight), caster.bounds.Extents()) >=
            -radius)
      inside.push_back(caster);

  // Far enough towards the light to keep every caster above the slice.
  float above = radius;
  for (const ShadowCaster& caster : inside) {
    const Vector3 extents = caster.bounds.Extents();
    const float reach = glm::dot(glm::abs(towardsLight), extents);
    above = std::max(above, glm::dot(caster.bounds.Center() - center, towardsLight) + reach);
  }
  // Left-handed like the world, so that windings on the map are those on the screen.
  const Matrix4x4 view = glm::lookAtLH(center + towardsLight * above, center, up);
  // The near plane lies at the highest caster and the far one at the sphere's bottom: with above
  // 32 and radius 10, the depth range is 42.
  Matrix4x4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, above + radius);
  // Whole texels only: the world origin lands on a texel corner.
  const Vector4 origin = projection * view * Vector4(0, 0, 0, 1);
  // Texels per clip unit, as the map spans 2 units. At size 1024, an origin.x of 0.3 is texel
  // 153.6, so the projection shifts by 0.4 / 512 to reach 154.
  const float half = static_cast<float>(size) * 0.5f;
  projection[3][0] += (std::round(origin.x * half) - origin.x * half) / half;
  projection[3][1] += (std::round(origin.y * half) - origin.y * half) / half;
  const Matrix4x4 lightViewProjection = projection * view;
  const Matrix4x4 toTexture = glm::translate(Matrix4x4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4x4(1.0f), Vector3(0.5f));
  textureMatrix = toTexture * lightViewProjection;
  if (lightViewProjection == drawnViewProjection && SameCasters(inside, drawnCasters)) return true;
  drawnViewProjection = lightViewProjection;
  drawnCasters = inside;

  Gl::BindFramebuffer(GL_FRAMEBUFFER, map.Id());
  // Clear obeys the scissor box and the depth mask, so both are opened first. It runs even without
  // casters, to wipe old shadows.
  Gl::Disable(GL_SCISSOR_TEST);
  Gl::Viewport(0, 0, size, size);
  Gl::DepthMask(GL_TRUE);
  Gl::Clear(GL_DEPTH_BUFFER_BIT);
  Gl::Enable(GL_DEPTH_TEST);
  Gl::DepthFunc(GL_LESS);
  Gl::Enable(GL_CULL_FACE);
  Gl::CullFace(GL_FRONT);
  Gl::Enable(GL_POLYGON_OFFSET_FILL);
  Gl::PolygonOffset(1.0f, 2.0f);
  depthProgram.Use();
  GLenum frontFace = 0;
  for (const ShadowCaster& caster : inside) {
    // frontFace starts at 0, which is neither winding, so the first caster sets it.
    const GLenum winding = caster.mirrored ? GL_CCW : GL_CW;
    if (winding != frontFace) {
      frontFace = winding;
      Gl::FrontFace(winding);
    }
    const Matrix4x4 matrix = lightViewProjection * caster.model;
    Gl::UniformMatrix4fv(modelViewProjection, 1, GL_FALSE, glm::value_ptr(matrix));
    Gl::BindVertexArray(caster.mesh->vertexArray);
    Gl::DrawElements(GL_TRIANGLES, caster.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  Gl::Disable(GL_POLYGON_OFFSET_FILL);
  // These states are set to fixed values, not restored, and the front face stays as the last
  // caster left it.
  Gl::CullFace(GL_BACK);
  Gl::DepthFunc(GL_LEQUAL);
  Gl::BindVertexArray(0);
  Gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  Gl::Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  Gl::Scissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  Gl::Enable(GL_SCISSOR_TEST);
  return true;
}

// The sampler object overrides the texture's own settings and stays on the unit until replaced.
// Unit 0 is made active again for the binds that follow.
void GlShadowMap::Bind(int unit) const {
  Gl::ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  Gl::BindTexture(GL_TEXTURE_2D, map.Texture());
  Gl::BindSampler(static_cast<GLuint>(unit), sampler);
  Gl::ActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine
