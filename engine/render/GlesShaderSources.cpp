#include "engine/render/GlesShaderSources.h"

namespace holm {

namespace {

// Per vertex: position, normal, colour, uv. Per instance: the model matrix (attributes 4-7;
// dynamic draws leave them at identity).
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vColor = aColor;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  gl_Position = uViewProjection * world;
}
)";

const char* kSurfaceCommon = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uVertexColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, strength (0 = off)
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
vec4 baseColor() {
  return uColor * texture(uTexture, vUv) * mix(vec4(1.0), vColor, uVertexColor);
}
vec3 applyFog(vec3 c) {
  float d = distance(vWorld, uCameraPosition);
  float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
  return mix(c, uFogColor, f);
}
)";

const char* kLitMain = R"(
void main() {
  vec4 c = baseColor();
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  c.rgb *= uAmbient + uLightColor * diffuse;
  fragColor = vec4(applyFog(c.rgb), c.a);
}
)";

const char* kUnlitMain = R"(
void main() {
  vec4 c = baseColor();
  fragColor = vec4(applyFog(c.rgb), c.a);
}
)";

// One triangle over the whole viewport; the colour follows the view ray's height.
const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 fragColor;
void main() {
  vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float t = pow(clamp(dir.y, 0.0, 1.0), 0.5);
  fragColor = vec4(mix(uSkyHorizon, uSkyTop, t), 1.0);
}
)";

}  // namespace

GlesShaderSources GlesShaderSources::Defaults() {
  return {kMeshVertex, std::string(kSurfaceCommon) + kLitMain, std::string(kSurfaceCommon) + kUnlitMain, kSkyVertex,
          kSkyFragment};
}

}  // namespace holm
