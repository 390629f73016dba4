/*
 * Keeps a mesh's arrays consistent after edits: callers fill the public arrays, then call
 * MarkChanged, and until they do the bounds and revision describe the old state.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"

namespace holm {

namespace {
uint64_t NextUid() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}
}  // namespace

Mesh::Mesh() : _uid(NextUid()) {}

SubMesh Mesh::GetSubMesh(int index) const {
  if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  // A bad index gives an empty range, but a mesh without sub-meshes answers any index with the
  // whole.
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
  if (kept.size() != indices.size()) {
    indices = std::move(kept);
    // Dropped triangles shift those behind them, so the old ranges would cover the wrong ones.
    submeshes.clear();
  }
  const uint32_t total = static_cast<uint32_t>(indices.size());
  for (SubMesh& s : submeshes) {
    // The start is clamped first so the subtraction cannot wrap: with 12 indices, start 9 and
    // count 6 become 9 and 3, and start 20 becomes 12 with count 0.
    s.firstIndex = std::min(s.firstIndex, total);
    s.indexCount = std::min(s.indexCount, total - s.firstIndex);
  }
  _bounds = Bounds{};
  for (const MeshVertex& v : vertices) _bounds.Encapsulate(v.position);
  ++_revision;
}

std::shared_ptr<Mesh> Mesh::Placeholder() {
  static std::shared_ptr<Mesh> mesh = [] {
    MeshBuilder builder;
    MeshPrimitives::Box(builder, Vec3(1));
    return builder.Build();
  }();
  return mesh;
}

}  // namespace holm
