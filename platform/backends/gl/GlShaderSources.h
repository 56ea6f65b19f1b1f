#pragma once
// GLSL sources of the renderer's programs (GLSL 3.30 core in the subset GLSL ES 3.00 shares;
// GlProgram swaps the version line on ES contexts).
namespace Engine::GlShaderSources {

constexpr int kMaxLights = 8;

// Meshes: attributes aPosition, aNormal, aUv, aColor. Colour = texture x uColor x vertex
// colour; lit ones add the ambient colour and every light (directional: uLightVector.w = 0 and
// xyz towards the light; point: w = 1 and xyz its position, fading to nothing at its range).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Ribbons, billboards and UI quads: attributes aPosition, aUv, aColor. uAlphaTexture reads
// the texture's red channel as coverage (glyph atlases).
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

// The sky over the whole viewport (a triangle made from gl_VertexID): a vertical gradient of
// ground, horizon and sky colours by the view direction, or a material's colour x its texture
// mapped by the view direction's longitude and latitude.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace Engine::GlShaderSources
