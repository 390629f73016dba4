/*
 * Fills vertex, index and section arrays with a mesh's triangles in canvas space, and leaves them
 * alone while the mesh revision, the Transform version and the colour all match the last fill.
 * Update empties the arrays and calls Place for each section with indices; Place appends, so
 * section offsets count into arrays built in the same pass.
 */
#include "engine/ui/PlacedMesh.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Transform.h"
#include "engine/ui/UiRevision.h"

namespace holm::ui {

void PlacedMesh::Update(const UiMesh& mesh, const Transform& transform, const Vec4& color) {
  // Revision 0 marks an object not yet filled, so a first call does the work even if its inputs
  // equal the members' initial values.
  if (_revision != 0 && mesh.revision() == _meshRevision && transform.version() == _transformVersion && color == _color)
    return;
  _vertices.clear();
  _indices.clear();
  _sections.clear();
  const Mat4& world = transform.localToWorldMatrix();
  for (const UiMesh::Section& section : mesh.sections())
    if (section.indexCount > 0) Place(mesh, section, world, color);
  _meshRevision = mesh.revision();
  _transformVersion = transform.version();
  _color = color;
  _revision = NextUiRevision();
}

void PlacedMesh::Place(const UiMesh& mesh, const UiMesh::Section& section, const Mat4& world, const Vec4& color) {
  const auto first = mesh.indices().begin() + section.firstIndex;
  const auto last = first + section.indexCount;
  // Needs at least one index, which Update checks. Indices 8, 9, 10, 8, 10, 11 copy vertices 8 to
  // 11 and are stored as 0, 1, 2, 0, 2, 3.
  const auto [lowest, highest] = std::minmax_element(first, last);
  // Only the vertices the section uses, each once.
  Section placed{section.texture,        static_cast<uint32_t>(_vertices.size()),
                 *highest - *lowest + 1, static_cast<uint32_t>(_indices.size()),
                 section.indexCount,     false};
  _vertices.resize(_vertices.size() + placed.vertexCount);
  // Taken after the resize, which may move the storage.
  DynamicVertex* out = _vertices.data() + placed.firstVertex;
  float alpha = 0;
  // Canvas geometry is flat (z = 0), so the third column drops out.
  const Vec3 right(world[0]), up(world[1]), origin(world[3]);
  for (uint32_t v = *lowest; v <= *highest; ++v, ++out) {
    const UiVertex& in = mesh.vertices()[v];
    out->position = right * in.position.x + up * in.position.y + origin;
    out->color = in.color * color;
    out->uv = in.uv;
    alpha = std::max(alpha, out->color.a);
  }
  placed.visible = alpha > 0;
  const uint32_t base = *lowest;
  std::transform(first, last, std::back_inserter(_indices), [base](uint32_t index) { return index - base; });
  _sections.push_back(std::move(placed));
}

}  // namespace holm::ui
