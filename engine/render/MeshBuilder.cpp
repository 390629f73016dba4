#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace holm {

MeshBuilder::MeshBuilder() : _mesh(std::make_shared<Mesh>()) {}

void MeshBuilder::SetTransform(const Mat4& transform) {
  _transform = transform;
  _normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
}

void MeshBuilder::BeginSubMesh() {
  const uint32_t end = static_cast<uint32_t>(_mesh->indices.size());
  if (end == _subMeshStart) return;
  _mesh->submeshes.push_back({_subMeshStart, end - _subMeshStart});
  _subMeshStart = end;
}

void MeshBuilder::Emit(MeshVertex* v, int count, const Vec3& facing) {
  Vec3 n = _normalMatrix * facing;
  const float length = glm::length(n);
  if (!(length >= 1e-12f)) return;  // also refuses NaN
  n /= length;
  for (int i = 0; i < count; ++i) {
    v[i].position = Vec3(_transform * Vec4(v[i].position, 1));
    v[i].normal = n;
    // A broken model's NaN corner would poison the bounds and the culling with them.
    if (!Math::IsFinite(v[i].position)) return;
  }
  // In this left-handed space a triangle faces its viewer (counter-clockwise on screen) when the
  // cross product of its edges points away from that viewer.
  // A quad's turn is read off its diagonals, which stays right when two corners coincide.
  const Vec3 turn = count == 4 ? glm::cross(v[2].position - v[0].position, v[3].position - v[1].position)
                               : glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
  if (glm::dot(turn, n) > 0) std::reverse(v + 1, v + count);
  const uint32_t base = static_cast<uint32_t>(_mesh->vertices.size());
  _mesh->vertices.insert(_mesh->vertices.end(), v, v + count);
  for (int i = 1; i + 1 < count; ++i) _mesh->indices.insert(_mesh->indices.end(), {base, base + i, base + i + 1});
}

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& facing, const Vec2& uvA,
                              const Vec2& uvB, const Vec2& uvC) {
  MeshVertex v[3] = {{a, facing, _color, uvA}, {b, facing, _color, uvB}, {c, facing, _color, uvC}};
  Emit(v, 3, facing);
}

void MeshBuilder::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const Vec3& facing) {
  MeshVertex v[3] = {{a.position, facing, a.color * _color, a.uv},
                     {b.position, facing, b.color * _color, b.uv},
                     {c.position, facing, c.color * _color, c.uv}};
  Emit(v, 3, facing);
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& facing,
                          const Vec2& uvA, const Vec2& uvB, const Vec2& uvC, const Vec2& uvD) {
  MeshVertex v[4] = {
      {a, facing, _color, uvA}, {b, facing, _color, uvB}, {c, facing, _color, uvC}, {d, facing, _color, uvD}};
  Emit(v, 4, facing);
}

void MeshBuilder::Append(const Mesh& mesh) {
  const auto& v = mesh.vertices;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t i0 = mesh.indices[i], i1 = mesh.indices[i + 1], i2 = mesh.indices[i + 2];
    if (i0 >= v.size() || i1 >= v.size() || i2 >= v.size()) continue;
    AddTriangle(v[i0], v[i1], v[i2], v[i0].normal + v[i1].normal + v[i2].normal);
  }
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
  BeginSubMesh();
  // A single range is the same as none.
  if (_mesh->submeshes.size() == 1) _mesh->submeshes.clear();
  _mesh->MarkChanged();
  auto built = std::move(_mesh);
  _mesh = std::make_shared<Mesh>();
  _subMeshStart = 0;
  return built;
}

}  // namespace holm
