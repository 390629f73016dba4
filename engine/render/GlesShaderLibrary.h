#pragma once
// The compiled built-in programs and their uniform locations. A program that does not compile or
// link logs its info log; lit surfaces then fall back to the unlit program.
#include <GLES3/gl3.h>

#include "engine/render/GlesShaderSources.h"
#include "engine/render/Material.h"

namespace holm {

struct GlesSurfaceProgram {
  GLuint id = 0;
  GLint viewProjection = -1, uvTransform = -1, color = -1, texture = -1, vertexColor = -1;
  GLint fogPlane = -1, fogColor = -1, fog = -1, lightDirection = -1, lightColor = -1, ambient = -1;
  GLint doubleSided = -1;
};

struct GlesSkyProgram {
  GLuint id = 0;
  GLint inverseViewProjection = -1, cameraPosition = -1, skyTop = -1, skyHorizon = -1;
};

class GlesShaderLibrary {
 public:
  explicit GlesShaderLibrary(const GlesShaderSources& sources);
  ~GlesShaderLibrary();
  GlesShaderLibrary(const GlesShaderLibrary&) = delete;
  GlesShaderLibrary& operator=(const GlesShaderLibrary&) = delete;

  // The program for a kind, with or without a texture (lit falls back to unlit), or null when
  // neither built.
  const GlesSurfaceProgram* Surface(ShaderKind kind, bool textured) const;
  // Null when the sky program did not build (the view is then cleared to the horizon colour).
  const GlesSkyProgram* sky() const { return _sky.id ? &_sky : nullptr; }
  // Null when the overlay program did not build (overlays then use the unlit program).
  const GlesSurfaceProgram* overlay() const { return _overlay.id ? &_overlay : nullptr; }

  // Compiles and links; 0 (and log lines with the info logs) on failure.
  static GLuint Build(const std::string& name, const std::string& vertex, const std::string& fragment);

 private:
  static GlesSurfaceProgram Locate(GLuint id);
  // `source` with `define` set, right after its #version line.
  static std::string WithDefine(const std::string& source, const char* define);

  // Indexed by [textured].
  GlesSurfaceProgram _lit[2];
  GlesSurfaceProgram _unlit[2];
  GlesSkyProgram _sky;
  GlesSurfaceProgram _overlay;
};

}  // namespace holm
