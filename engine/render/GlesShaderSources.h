#pragma once
// GLSL ES 3.00 text of the built-in programs. Tests may swap a source to check the fallbacks.
#include <string>

namespace holm {

// Surface programs are built from the mesh vertex shader and a fragment shader (lit and unlit
// may share one), with LIT defined for lit surfaces and TEXTURED for textured ones.
struct GlesShaderSources {
  std::string meshVertex;
  std::string litFragment;
  std::string unlitFragment;
  std::string skyVertex;
  std::string skyFragment;
  // Screen overlays: a texture times the vertex colour, nothing else, since at full resolution
  // every instruction a software rasteriser runs per pixel shows in the frame time.
  std::string overlayVertex;
  std::string overlayFragment;

  static GlesShaderSources Defaults();
};

}  // namespace holm
