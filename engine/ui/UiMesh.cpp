/*
 * Builds one graphic's triangles in shared vertex and index arrays, cut into sections by texture.
 * Each section is a run of indices that AddTriangle extends at the end, so triangles stay in the
 * order they were added. Clearing and adding geometry set the revision to 0, and revision() draws
 * a new number when next asked.
 */
#include "engine/ui/UiMesh.h"

#include "engine/ui/UiRevision.h"

namespace holm::ui {

uint64_t UiMesh::revision() const {
  if (_revision == 0) _revision = NextUiRevision();
  return _revision;
}

void UiMesh::Clear() {
  _revision = 0;
  _vertices.clear();
  _indices.clear();
  _sections.clear();
}

void UiMesh::SetTexture(std::shared_ptr<Texture> texture) {
  if (!texture) texture = Texture::White();
  if (!_sections.empty() && _sections.back().texture == texture) return;
  // A section without triangles is given the new texture instead of being left behind empty:
  // setting A, then B, before any triangle leaves one section with B.
  if (!_sections.empty() && _sections.back().indexCount == 0) {
    _sections.back().texture = std::move(texture);
    return;
  }
  _sections.push_back({std::move(texture), static_cast<uint32_t>(_indices.size()), 0});
}

uint32_t UiMesh::AddVertex(const Vec2& position, const Vec2& uv, const Vec4& color) {
  // Field by field: built as one aggregate, the two halves are stored apart and loaded as one, which stalls.
  UiVertex& vertex = _vertices.emplace_back();
  vertex.position = position;
  vertex.uv = uv;
  vertex.color = color;
  _revision = 0;
  return static_cast<uint32_t>(_vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Triangles added before any SetTexture go into a white section, because back() below needs one
  // to exist.
  if (_sections.empty()) SetTexture(nullptr);
  _indices.insert(_indices.end(), {a, b, c});
  _revision = 0;
  _sections.back().indexCount += 3;
}

void UiMesh::AddQuad(const Rect& position, const Rect& uv, const Vec4& color) {
  const uint32_t first = AddVertex(position.min(), uv.min(), color);
  AddVertex({position.x, position.yMax()}, {uv.x, uv.yMax()}, color);
  AddVertex(position.max(), uv.max(), color);
  AddVertex({position.xMax(), position.y}, {uv.xMax(), uv.y}, color);
  // With first = 8 the triangles are 8, 9, 10 and 8, 10, 11, sharing the diagonal from lower left
  // to upper right.
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

}  // namespace holm::ui
