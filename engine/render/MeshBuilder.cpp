#include "engine/render/MeshBuilder.h"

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

void MeshBuilder::Emit(MeshVertex a, MeshVertex b, MeshVertex c, const Vec3& facing) {
  Vec3 n = _normalMatrix * facing;
  const float length = glm::length(n);
  if (length < 1e-12f) return;
  n /= length;
  for (MeshVertex* v : {&a, &b, &c}) {
    v->position = Vec3(_transform * Vec4(v->position, 1));
    v->normal = n;
  }
  // In this left-handed space a triangle faces its viewer (counter-clockwise on screen) when the
  // cross product of its edges points away from that viewer.
  if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), n) > 0) std::swap(b, c);
  const uint32_t base = static_cast<uint32_t>(_mesh->vertices.size());
  _mesh->vertices.insert(_mesh->vertices.end(), {a, b, c});
  _mesh->indices.insert(_mesh->indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& facing, const Vec2& uvA,
                              const Vec2& uvB, const Vec2& uvC) {
  Emit({a, facing, _color, uvA}, {b, facing, _color, uvB}, {c, facing, _color, uvC}, facing);
}

void MeshBuilder::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const Vec3& facing) {
  Emit({a.position, facing, a.color * _color, a.uv}, {b.position, facing, b.color * _color, b.uv},
       {c.position, facing, c.color * _color, c.uv}, facing);
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& facing,
                          const Vec2& uvA, const Vec2& uvB, const Vec2& uvC, const Vec2& uvD) {
  AddTriangle(a, b, c, facing, uvA, uvB, uvC);
  AddTriangle(a, c, d, facing, uvA, uvC, uvD);
}

void MeshBuilder::AddTriangleFacingAway(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside) {
  Vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  if (length < 1e-9f) return;
  n /= length;
  if (glm::dot(n, (a + b + c) / 3.f - inside) < 0) n = -n;
  AddTriangle(a, b, c, n);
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
