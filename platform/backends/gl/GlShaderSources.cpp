#include "platform/backends/gl/GlShaderSources.h"

namespace Engine::GlShaderSources {

const char* const kMeshVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform int uOpaque;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightVector[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * uColor * vColor;
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < 8; ++i) {
      if (i >= uLightCount) break;
      vec3 towards = uLightVector[i].xyz;
      float fade = 1.0;
      if (uLightVector[i].w > 0.5) {
        towards = uLightVector[i].xyz - vWorld;
        float distance = length(towards);
        towards /= max(distance, 1e-5);
        float left = clamp(1.0 - distance / max(uLightRange[i], 1e-5), 0.0, 1.0);
        fade = left * left;
      }
      light += uLightColor[i] * max(dot(n, towards), 0.0) * fade;
    }
    color.rgb *= light;
  }
  if (uOpaque != 0) color.a = 1.0;
  fragColor = clamp(color, 0.0, 1.0);
}
)";

const char* const kSpriteVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uAlphaTexture;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uAlphaTexture != 0) texel = vec4(1.0, 1.0, 1.0, texel.r);
  fragColor = clamp(texel * uColor * vColor, 0.0, 1.0);
}
)";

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

const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
uniform vec4 uGroundColor;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  if (uTextured != 0) {
    vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, asin(clamp(d.y, -1.0, 1.0)) / 3.1415927 + 0.5);
    fragColor = vec4((texture(uTexture, uv) * uTint).rgb, 1.0);
  } else if (d.y >= 0.0) {
    fragColor = vec4(mix(uHorizonColor, uSkyColor, sqrt(d.y)).rgb, 1.0);
  } else {
    fragColor = vec4(mix(uHorizonColor, uGroundColor, sqrt(-d.y)).rgb, 1.0);
  }
}
)";

}  // namespace Engine::GlShaderSources
