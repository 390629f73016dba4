/*
 * Describes the mesh vertex struct to the vertex array that is bound when it runs.
 */
#include "engine/render/GlesVertexLayout.h"

#include <cstddef>

#include "engine/render/Mesh.h"

namespace holm {

void GlesVertexLayout::BindMeshVertexAttributes() {
  // Stride and offsets follow the struct, but the component counts (3, 3, 4, 2) and the float type
  // are written out here and must be changed along with it.
  constexpr GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
}

}  // namespace holm
