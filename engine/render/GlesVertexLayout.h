#pragma once
// The attribute layout of MeshVertex in a vertex array, shared by every mesh buffer we upload.
#include <GLES3/gl3.h>

namespace holm {

class GlesVertexLayout {
 public:
  // Attributes 0-3 (position, normal, colour, uv) from the bound GL_ARRAY_BUFFER of MeshVertex.
  static void BindMeshVertexAttributes();
};

}  // namespace holm
