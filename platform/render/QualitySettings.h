#pragma once
// Rendering quality of the current world, read by the renderer backend: multisample
// anti-aliasing (0 = off, or 2, 4, 8 samples), the texture resolution limit (0 = full size,
// 1 = half: one mipmap level dropped, 2 = a quarter...) and the distance up to which shadows
// are drawn, and the side of the shadow map in texels. They start with anti-aliasing off,
// full-size textures, shadows to 50 units and a 2048-texel shadow map.
namespace Engine {

class QualitySettings {
 public:
  static int AntiAliasing();
  // Other counts become the nearest allowed one below (0, 2, 4 or 8).
  static void SetAntiAliasing(int samples);
  static int MasterTextureLimit();
  static void SetMasterTextureLimit(int level);  // negative levels count as 0
  static float ShadowDistance();
  static void SetShadowDistance(float distance);  // negative distances count as 0
  static int ShadowResolution();
  static void SetShadowResolution(int texels);  // kept within 256..4096
};

}  // namespace Engine
