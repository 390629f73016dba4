#include "engine/render/GlesShaderSources.h"

namespace holm {

namespace {

// Per vertex: position, normal, colour, uv. Per instance: the model matrix (attributes 4-7;
// other layouts leave them at identity). Faces are flat, so colour and light are worked out per
// vertex, exactly, and each pixel only adds texture and fog (by depth along the view, which
// interpolates exactly); few varyings also keep a software rasteriser's triangle setup cheap. A double-sided face is
// lit on whichever side the sun meets.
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
uniform vec4 uColor;
uniform float uVertexColor;
uniform vec4 uUvTransform;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uDoubleSided;
uniform vec4 uFogPlane;  // the view direction and its offset: depth = dot(world, xyz) + w
out float vDepth;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vDepth = dot(world.xyz, uFogPlane.xyz) + uFogPlane.w;
  vColor = uColor * mix(vec4(1.0), aColor, uVertexColor);
#ifdef LIT
  // The inverse transpose of a rotation-and-scale matrix without the inverse: divide by each
  // axis's squared scale, then turn with the matrix.
  mat3 m = mat3(model);
  vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vec3 n = normalize(m * (aNormal / max(scale2, vec3(1e-12))));
  float facing = dot(n, -uLightDirection);
  facing = mix(max(facing, 0.0), abs(facing), uDoubleSided);
  vColor.rgb *= uAmbient + uLightColor * facing;
#endif
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* kSurfaceFragment = R"(#version 300 es
precision highp float;
in float vDepth;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, strength (0 = off)
out vec4 fragColor;
void main() {
  vec4 c = vColor;
#ifdef TEXTURED
  c *= texture(uTexture, vUv);
#endif
  float f = clamp((vDepth - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
  fragColor = vec4(mix(c.rgb, uFogColor, f), c.a);
}
)";

// One triangle over the whole viewport at the far plane. The view ray's direction is affine in
// screen position before it is normalised, so the vertices can carry it exactly.
const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = (far.xyz - uCameraPosition * far.w) * sign(far.w);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 fragColor;
void main() {
  float t = sqrt(clamp(normalize(vRay).y, 0.0, 1.0));
  fragColor = vec4(mix(uSkyHorizon, uSkyTop, t), 1.0);
}
)";

const char* kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec4 uUvTransform;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = uColor * aColor;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

GlesShaderSources GlesShaderSources::Defaults() {
  return {kMeshVertex, kSurfaceFragment, kSurfaceFragment, kSkyVertex, kSkyFragment, kOverlayVertex, kOverlayFragment};
}

}  // namespace holm
