#pragma once
// A triangle mesh for roads, kerbs and other static ground, given as vertices (local space) and
// three indices per triangle. Triangles with an index out of range are left out.
#include <vector>

#include "engine/physics/Collider.h"

namespace holm {

class MeshCollider : public Collider {
 public:
  const std::vector<Vec3>& vertices() const { return _vertices; }
  const std::vector<int>& triangles() const { return _triangles; }
  void SetVertices(std::vector<Vec3> vertices);
  void SetTriangles(std::vector<int> triangles);
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);

  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  bool isConcave() const override { return true; }
  float volume() const override { return 0; }

 private:
  std::vector<Vec3> _vertices;
  std::vector<int> _triangles;
};

}  // namespace holm
