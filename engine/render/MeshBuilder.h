#pragma once
// Collects flat-shaded faces into a Mesh. Faces are given with the side they face; the builder
// orders each triangle's corners so that side is the front, whatever transform is current.
#include <memory>

#include "engine/render/Mesh.h"

namespace holm {

class MeshBuilder {
 public:
  MeshBuilder();

  // Applies to the faces added after it.
  void SetColor(const Vec4& color) { _color = color; }
  void SetTransform(const Mat4& transform);
  // Faces added from now on go to a new sub-mesh (drawn with the next material).
  void BeginSubMesh();

  // One triangle whose front looks along `facing` (local space).
  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& facing, const Vec2& uvA = Vec2(0),
                   const Vec2& uvB = Vec2(0), const Vec2& uvC = Vec2(0));
  // Quad a-b-c-d (a loop), split along a-c; its four corners are shared by both triangles.
  void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& facing,
               const Vec2& uvA = Vec2(0, 0), const Vec2& uvB = Vec2(1, 0), const Vec2& uvC = Vec2(1, 1),
               const Vec2& uvD = Vec2(0, 1));
  // A triangle with its own colours and texture coordinates (tinted by the current colour).
  void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const Vec3& facing);
  // Copies a mesh's triangles through the current transform, tinted by the current colour.
  void Append(const Mesh& mesh);

  int vertexCount() const { return static_cast<int>(_mesh->vertices.size()); }
  std::shared_ptr<Mesh> Build();

 private:
  // Transforms the corners (a loop) into place and appends them as a fan facing `facing`.
  void Emit(MeshVertex* corners, int count, const Vec3& facing);

  std::shared_ptr<Mesh> _mesh;
  Mat4 _transform{1};
  glm::mat3 _normalMatrix{1};
  Vec4 _color{1};
  uint32_t _subMeshStart = 0;
};

}  // namespace holm
