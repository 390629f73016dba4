/*
 * Keeps a mesh's derived data in step with its vertices and indices. MarkChanged comes first after
 * an edit: it drops unusable triangles, recomputes the bounds and discards old cells.
 * SortIntoCells may follow, relying on those bounds and valid indices to group triangles by
 * position on the XZ plane. Both raise the revision when they alter what a copy of the mesh would
 * hold.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"

namespace holm {

namespace {
// Ids start at 1, and the atomic counter keeps them distinct across threads.
uint64_t NextUid() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}
}  // namespace

Mesh::Mesh() : _uid(NextUid()) {}

SubMesh Mesh::GetSubMesh(int index) const {
  // Without sub-meshes the whole index array counts as one, whatever `index` is.
  if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  if (index < 0 || index >= static_cast<int>(submeshes.size())) return {};
  return submeshes[index];
}

void Mesh::MarkChanged() {
  const uint32_t count = static_cast<uint32_t>(vertices.size());
  // Whole triangles only, each inside the vertex array.
  std::vector<uint32_t> kept;
  kept.reserve(indices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    if (indices[i] < count && indices[i + 1] < count && indices[i + 2] < count)
      kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
  // Removing triangles shifts the ones after them, so the old sub-mesh ranges would point at the
  // wrong indices.
  if (kept.size() != indices.size()) {
    indices = std::move(kept);
    submeshes.clear();
  }
  const uint32_t total = static_cast<uint32_t>(indices.size());
  for (SubMesh& s : submeshes) {
    // The start is clamped first so the subtraction cannot wrap: with 12 indices, start 9 and
    // count 6 become 9 and 3.
    s.firstIndex = std::min(s.firstIndex, total);
    s.indexCount = std::min(s.indexCount, total - s.firstIndex);
  }
  _bounds = Bounds{};
  for (const MeshVertex& v : vertices) _bounds.Encapsulate(v.position);
  _cells.clear();
  ++_revision;
}

std::vector<MeshCell> Mesh::SortRange(const SubMesh& range, float cellSize) {
  using Triangle = std::array<uint32_t, 3>;
  struct Placed {
    int64_t cell;
    Triangle triangle;
  };
  std::vector<Placed> placed;
  placed.reserve(range.indexCount / 3);
  for (uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
    const Triangle t{indices[i], indices[i + 1], indices[i + 2]};
    const Vec3 centre = (vertices[t[0]].position + vertices[t[1]].position + vertices[t[2]].position) / 3.f;
    const auto x = static_cast<int64_t>(std::floor(centre.x / cellSize));
    const auto z = static_cast<int64_t>(std::floor(centre.z / cellSize));
    // The mask stops a negative z from spreading its sign bits over x: x 1, z -1 gives
    // 0x1ffffffff.
    placed.push_back({(x << 32) ^ (z & 0xffffffff), t});
  }
  // Stable, so triangles within a cell keep their order. `placed` holds copies, which lets the
  // loop below overwrite the same index range.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.cell < b.cell; });
  std::vector<MeshCell> cells;
  uint32_t at = range.firstIndex;
  for (size_t i = 0; i < placed.size(); ++i) {
    if (i == 0 || placed[i].cell != placed[i - 1].cell) cells.push_back({{at, 0}, Bounds{}});
    for (uint32_t v : placed[i].triangle) {
      indices[at++] = v;
      // Triangles are assigned by centre but bounded by their corners, so a cell's bounds can
      // reach past its square.
      cells.back().bounds.Encapsulate(vertices[v].position);
    }
    cells.back().range.indexCount += 3;
  }
  return cells;
}

void Mesh::SortIntoCells(float cellSize) {
  _cells.clear();
  if (!_bounds.valid() || !(cellSize > 0)) return;
  const Vec3 size = _bounds.max - _bounds.min;
  // A mesh under two cells wide both ways is left unsorted: at cell size 10, 19 by 15 is skipped.
  if (std::max(size.x, size.z) < 2 * cellSize) return;
  for (int s = 0; s < submeshCount(); ++s) _cells.push_back(SortRange(GetSubMesh(s), cellSize));
  ++_revision;
}

const std::vector<MeshCell>& Mesh::cells(int index) const {
  static const std::vector<MeshCell> kNone;
  return index >= 0 && index < static_cast<int>(_cells.size()) ? _cells[index] : kNone;
}

// Built on the first call and shared by all callers, so a change to it shows everywhere.
std::shared_ptr<Mesh> Mesh::Placeholder() {
  static std::shared_ptr<Mesh> mesh = [] {
    MeshBuilder builder;
    MeshPrimitives::Box(builder, Vec3(1));
    return builder.Build();
  }();
  return mesh;
}

}  // namespace holm
