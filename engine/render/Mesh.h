#pragma once
// Triangles in memory: positions, normals, vertex colours, texture coordinates, and index ranges
// (sub-meshes) that a renderer may draw with different materials. The renderer keeps the GPU copy.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace holm {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec4 color{1};
  Vec2 uv{0};
};

struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// A run of one sub-mesh's indices whose triangles lie in one square of the ground, and the box
// around them.
struct MeshCell {
  SubMesh range;
  Bounds bounds;
};

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // Empty means one sub-mesh over all indices.
  std::vector<SubMesh> submeshes;

  int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
  SubMesh GetSubMesh(int index) const;
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  const Bounds& bounds() const { return _bounds; }

  // Call after editing the arrays: recomputes bounds, drops indices that point past the
  // vertices, forgets the cells, and tells the renderer to upload again.
  void MarkChanged();

  // Reorders each sub-mesh's triangles by squares of `cellSize` on the ground (x, z), so a
  // renderer can leave out the parts of a large mesh behind the camera or in the fog. A mesh
  // smaller than two squares keeps its order and has no cells.
  void SortIntoCells(float cellSize);
  // The cells of sub-mesh `index`, in index order; empty when the mesh has none.
  const std::vector<MeshCell>& cells(int index) const;

  uint64_t uid() const { return _uid; }
  uint64_t revision() const { return _revision; }

  // A unit box: what a missing or broken mesh shows.
  static std::shared_ptr<Mesh> Placeholder();

 private:
  std::vector<MeshCell> SortRange(const SubMesh& range, float cellSize);

  Bounds _bounds;
  std::vector<std::vector<MeshCell>> _cells;
  uint64_t _uid;
  uint64_t _revision = 1;
};

}  // namespace holm
