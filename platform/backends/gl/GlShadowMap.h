#pragma once
// The shadow map of the main directional light: a square depth texture drawn from the light
// with an orthographic projection around the part of a camera's view up to the shadow
// distance (a sphere round that slice of the view, so that turning the camera does not change
// the map's scale; moved in whole texels, so that edges do not crawl while it moves). Shadow
// casters above the slice, towards the light, are kept in the map. Casters draw their back
// faces only: surfaces facing the light do not shadow themselves, and a ground plane costs
// nothing. Casters away from the map's square are left out; a map whose projection and
// casters are those of the map already drawn is kept.
#include <string>
#include <vector>

#include "platform/backends/gl/GlAssets.h"
#include "platform/backends/gl/GlFramebuffer.h"
#include "platform/backends/gl/GlProgram.h"
#include "platform/math/Bounds.h"
#include "platform/math/Types.h"

namespace Engine {

class Camera;

struct ShadowCaster {
  const GlMeshBuffers* mesh;
  Matrix4x4 model;
  Bounds bounds;
  bool mirrored;  // a mirroring scale turns the winding round
};

class GlShadowMap {
 public:
  GlShadowMap() = default;
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  bool Initialise(std::string& error);
  // The box round the part of the camera's view up to the distance: receivers outside it
  // cannot show a shadow.
  static Bounds ViewSlice(const Camera& camera, float distance);
  // Draws the casters into a map of size x size texels fitted to the camera's view up to
  // distance; towardsLight is the unit direction towards the light. Leaves the framebuffer,
  // viewport and scissor as they were. False when the driver cannot make the map.
  bool Render(const Camera& camera, const Vector3& towardsLight, float distance, int size,
              const std::vector<ShadowCaster>& casters);
  // World space to the map's texture space (x, y 0..1 across, z the depth 0..1).
  const Matrix4x4& TextureMatrix() const { return textureMatrix; }
  // Binds the map with its comparing sampler to the texture unit.
  void Bind(int unit) const;

 private:
  GlFramebuffer map;
  GlProgram depthProgram;
  GLint modelViewProjection = -1;
  GLuint sampler = 0;
  Matrix4x4 textureMatrix{1.0f};
  // What the map holds: drawn with this projection from these casters.
  Matrix4x4 drawnViewProjection{0.0f};
  std::vector<ShadowCaster> drawnCasters;
  std::vector<ShadowCaster> inside;  // the casters over the map this frame
};

}  // namespace Engine
