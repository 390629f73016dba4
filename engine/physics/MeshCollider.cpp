/*
 * Holds a triangle mesh and builds its Bullet shape on request. The setters store the lists and
 * mark the shape dirty; CreateShape later checks the indices against the vertices present at that
 * moment, so the two lists may be set in either order.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/TriangleMeshShape.h"
#include "engine/scene/GameObject.h"

namespace holm {

// One refused vertex rejects the whole list and keeps the old one.
void MeshCollider::SetVertices(std::vector<Vec3> vertices) {
  for (const Vec3& v : vertices)
    if (!AcceptFinite(v, "vertex")) return;
  _vertices = std::move(vertices);
  MarkShapeDirty();
}

void MeshCollider::SetTriangles(std::vector<int> triangles) {
  _triangles = std::move(triangles);
  MarkShapeDirty();
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  SetVertices(std::move(vertices));
  SetTriangles(std::move(triangles));
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) const {
  std::vector<int> indices;
  indices.reserve(_triangles.size());
  const int count = static_cast<int>(_vertices.size());
  int dropped = 0;
  // With 4 vertices, {0,1,2, 2,3,9, 4} keeps the first triangle, drops the second for index 9 and
  // ignores the leftover 4.
  for (size_t t = 0; t + 2 < _triangles.size(); t += 3) {
    const int a = _triangles[t], b = _triangles[t + 1], c = _triangles[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      ++dropped;
      continue;
    }
    indices.insert(indices.end(), {a, b, c});
  }
  if (dropped > 0 || _triangles.size() % 3 != 0)
    Log::Once("mesh-collider-bad-" + std::to_string(instanceId()), "MeshCollider on " + gameObject().name + ": " +
                                                                       std::to_string(dropped) +
                                                                       " triangles with indices out of range left out");
  if (indices.empty()) return std::make_unique<btEmptyShape>();
  std::vector<btScalar> vertexData;
  vertexData.reserve(_vertices.size() * 3);
  // Scale is baked into the vertices. Unreferenced vertices are kept too, so the indices stay
  // valid.
  for (const Vec3& v : _vertices) {
    const Vec3 scaled = v * scale;
    vertexData.insert(vertexData.end(), {scaled.x, scaled.y, scaled.z});
  }
  return std::make_unique<TriangleMeshShape>(std::move(vertexData), std::move(indices));
}

}  // namespace holm
