#pragma once
// GLSL sources of the renderer's programs (GLSL 3.30 core in the subset GLSL ES 3.00 shares;
// GlProgram swaps the version line on ES contexts and puts a variant's defines after it).
namespace Engine::GlShaderSources {

constexpr int kMaxLights = 8;

// Meshes: attributes aPosition, aNormal, aUv, aColor. Colour = uColor x texture (TEXTURED) x
// vertex colour (VERTEX_COLOR); LIT ones add the ambient colour and DIRECTIONAL_LIGHTS lights
// along uDirectionalVector (towards the light), both summed at the vertices, and POINT_LIGHTS
// lights fading to nothing at their range, at each pixel. SHADOWS: the first directional
// light is dimmed where the shadow map (texture space through uShadowMatrix) holds something
// nearer, fading out between uShadowFade's distance x and 1 / y past it. OPAQUE: alpha 1.
// FOG: mixed into uFogColor between uFogRange's distance x and 1 / y past it, reckoned at the
// vertices with VERTEX_FOG. WORLD_POSITION must be set with point lights, shadows or fog at
// each pixel. Every define is 0 or 1 (light counts 0 to kMaxLights).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Shadow casters into a depth map: attribute aPosition, uModelViewProjection.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

// Ribbons, billboards and UI quads: attributes aPosition, aUv, aColor. uAlphaTexture reads
// the texture's red channel as coverage (glyph atlases). FOG (0 or 1): mixed into uFogColor
// by the distance from uEye, as meshes are.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

// The sky over the whole viewport (a triangle made from gl_VertexID): a vertical gradient of
// ground, horizon and sky colours by the view direction (FOG: from the fog colour at the
// horizon up to the sky colour, and the fog colour below it, where the fogged ground would
// be), or (TEXTURED) a material's colour x its texture mapped by the view direction's
// longitude and latitude.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace Engine::GlShaderSources
