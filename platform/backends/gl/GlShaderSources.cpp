/*
 * Holds GLSL text in vertex and fragment pairs that share varyings by name. Branches are picked by
 * defines, so both halves of a program need the same ones or their varyings stop matching. Meshes
 * and sprites reckon fog alike, as (distance - start) x scale clamped to 0..1: start 50 and scale
 * 0.02 give half fog at 75.
 */
#include "platform/backends/gl/GlShaderSources.h"

namespace Engine::GlShaderSources {

// With SHADOWS the first directional light stays out of vLight and travels in vSunlight, because
// how much of it arrives is only known per pixel. vSunlight starts at zero so that it is defined
// even without directional lights. vShadow takes no division by w, which holds for an orthographic
// shadow matrix.
const char* const kMeshVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
#if LIT
uniform mat3 uNormalMatrix;
uniform vec3 uAmbient;
out vec3 vLight;
#if POINT_LIGHTS > 0
out vec3 vNormal;
#endif
#endif
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirectionalVector[DIRECTIONAL_LIGHTS];
uniform vec3 uDirectionalColor[DIRECTIONAL_LIGHTS];
#endif
#if SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
out vec3 vSunlight;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if VERTEX_COLOR
out vec4 vColor;
#endif
#if WORLD_POSITION
out vec3 vWorld;
#endif
#if VERTEX_FOG
uniform vec3 uEye;
uniform vec2 uFogRange;
out float vFog;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
#if LIT
  // Directional light changes little across a triangle: it is summed at the vertices.
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 light = uAmbient;
#if SHADOWS
  vSunlight = vec3(0.0);
#endif
#if DIRECTIONAL_LIGHTS > 0
  for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
    vec3 lit = uDirectionalColor[i] * max(dot(n, uDirectionalVector[i]), 0.0);
#if SHADOWS
    if (i == 0) {
      vSunlight = lit;
      continue;
    }
#endif
    light += lit;
  }
#endif
  vLight = light;
#if POINT_LIGHTS > 0
  vNormal = n;
#endif
#endif
#if TEXTURED
  vUv = aUv;
#endif
#if VERTEX_COLOR
  vColor = aColor;
#endif
#if WORLD_POSITION
  vWorld = world.xyz;
#endif
#if SHADOWS
  vShadow = (uShadowMatrix * world).xyz;
#endif
#if VERTEX_FOG
  vFog = clamp((length(world.xyz - uEye) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
uniform vec4 uColor;
#if TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#if VERTEX_COLOR
in vec4 vColor;
#endif
#if WORLD_POSITION
in vec3 vWorld;
uniform vec3 uEye;
#endif
#if LIT
in vec3 vLight;
#endif
#if POINT_LIGHTS > 0
in vec3 vNormal;
uniform vec3 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
uniform float uPointRange[POINT_LIGHTS];
#endif
#if SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowFade;
in vec3 vShadow;
in vec3 vSunlight;
// How much of the main light reaches the point: one comparison filtered over the four
// nearest texels (a software rasteriser pays for every further tap on every pixel).
float Sunlit(float distance) {
  if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0) return 1.0;
  float lit = texture(uShadowMap, vShadow);
  return mix(lit, 1.0, clamp((distance - uShadowFade.x) * uShadowFade.y, 0.0, 1.0));
}
#endif
#if FOG
uniform vec3 uFogColor;
#if VERTEX_FOG
in float vFog;
#else
uniform vec2 uFogRange;
#endif
#endif
out vec4 fragColor;
void main() {
  vec4 color = uColor;
#if TEXTURED
  color *= texture(uTexture, vUv);
#endif
#if VERTEX_COLOR
  color *= vColor;
#endif
#if WORLD_POSITION
  float distance = length(vWorld - uEye);
#endif
#if LIT
  vec3 light = vLight;
#if SHADOWS
  if (dot(vSunlight, vSunlight) > 0.0) light += vSunlight * Sunlit(distance);
#endif
#if POINT_LIGHTS > 0
  vec3 n = normalize(vNormal);
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 towards = uPointPosition[i] - vWorld;
    float away = length(towards);
    float left = clamp(1.0 - away / max(uPointRange[i], 1e-5), 0.0, 1.0);
    light += uPointColor[i] * max(dot(n, towards / max(away, 1e-5)), 0.0) * left * left;
  }
#endif
  color.rgb *= light;
#endif
#if OPAQUE
  color.a = 1.0;
#endif
  color = clamp(color, 0.0, 1.0);
#if VERTEX_FOG
  color.rgb = mix(color.rgb, uFogColor, vFog);
#elif FOG
  color.rgb = mix(color.rgb, uFogColor, clamp((distance - uFogRange.x) * uFogRange.y, 0.0, 1.0));
#endif
  fragColor = color;
}
)";

const char* const kDepthVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
)";

// The rasteriser writes the depth by itself; the constant colour only gives the shader an output.
const char* const kDepthFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// There is no model matrix: with FOG the positions must already be in world space, as they are
// measured against uEye.
const char* const kSpriteVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
#if FOG
out vec3 vWorld;
#endif
void main() {
  vUv = aUv;
  vColor = aColor;
#if FOG
  vWorld = aPosition;
#endif
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A coverage texel turns into white with its red as alpha, so red 0.25 under opaque white gives
// alpha 0.25. Fog leaves alpha alone.
const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uAlphaTexture;
#if FOG
in vec3 vWorld;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
#endif
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uAlphaTexture != 0) texel = vec4(1.0, 1.0, 1.0, texel.r);
  vec4 color = clamp(texel * uColor * vColor, 0.0, 1.0);
#if FOG
  color.rgb = mix(color.rgb, uFogColor, clamp((length(vWorld - uEye) - uFogRange.x) * uFogRange.y, 0.0, 1.0));
#endif
  fragColor = color;
}
)";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle covering the viewport.
// Far point minus near point gives the direction in perspective and orthographic views alike. At
// depth 1 the sky passes over a buffer cleared to 1 only if the depth test accepts equality.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane
}
)";

// Looking along +z gives u 0.5 and along +x 0.75; the horizon is v 0.5 and straight up is 1. The
// clamp guards asin against a y rounded just past 1. The square root speeds the gradient near the
// horizon: y 0.25 is already halfway.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
#if TEXTURED
uniform sampler2D uTexture;
uniform vec4 uTint;
#else
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
uniform vec4 uGroundColor;
uniform vec4 uFogColor;
#endif
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
#if TEXTURED
  vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, asin(clamp(d.y, -1.0, 1.0)) / 3.1415927 + 0.5);
  fragColor = vec4((texture(uTexture, uv) * uTint).rgb, 1.0);
#elif FOG
  // Below the horizon lies endless ground, all of it in the fog.
  fragColor = vec4(d.y >= 0.0 ? mix(uFogColor, uSkyColor, sqrt(d.y)).rgb : uFogColor.rgb, 1.0);
#else
  vec4 far = d.y >= 0.0 ? uSkyColor : uGroundColor;
  fragColor = vec4(mix(uHorizonColor, far, sqrt(abs(d.y))).rgb, 1.0);
#endif
}
)";

}  // namespace Engine::GlShaderSources
