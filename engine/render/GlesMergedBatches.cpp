/*
 * Turns an instance batch that stands still into one vertex and index buffer with every instance
 * already placed. Get looks for a bake that matches the batch exactly; failing that, it notes the
 * frame in _unbaked and bakes when the same set is asked for again soon after. EndFrame advances
 * the counter by which both maps are aged, so it belongs once per frame, after the draws. GL
 * objects are made and deleted here, which needs the context current.
 */
#include "engine/render/GlesMergedBatches.h"

#include <cstddef>
#include <cstring>

#include "engine/render/GlesVertexLayout.h"

namespace holm {

namespace {
// Folds the bytes into `hash` and returns it, so several fields can be chained by passing the last
// result on.
uint64_t Fnv(const void* data, size_t size, uint64_t hash) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  return hash;
}
}  // namespace

GlesMergedBatches::~GlesMergedBatches() {
  for (auto& [key, baked] : _batches) Free(baked);
}

// Counts the mesh's whole vertex list, not just the sub-mesh's share: 1000 vertices fit 262 times
// (262000) but not 263 times.
bool GlesMergedBatches::Fits(const InstanceBatch& batch) {
  return batch.mesh->vertices.size() * static_cast<size_t>(batch.count) <= kMaxVertices;
}

uint64_t GlesMergedBatches::Key(const InstanceBatch& batch) {
  uint64_t hash = 0xcbf29ce484222325ull;
  const uint64_t uid = batch.mesh->uid();
  hash = Fnv(&uid, sizeof(uid), hash);
  hash = Fnv(&batch.range, sizeof(batch.range), hash);
  return Fnv(batch.matrices, sizeof(Mat4) * batch.count, hash);
}

// Equal keys only suggest a match, so the matrices are compared byte for byte and in order. The
// revision is checked here though it is not hashed, so a bake of an edited mesh is passed over.
bool GlesMergedBatches::Matches(const GlesMergedBatch& baked, const InstanceBatch& batch) {
  return baked.meshUid == batch.mesh->uid() && baked.meshRevision == batch.mesh->revision() &&
         baked.range.firstIndex == batch.range.firstIndex && baked.range.indexCount == batch.range.indexCount &&
         baked.matrices.size() == static_cast<size_t>(batch.count) &&
         std::memcmp(baked.matrices.data(), batch.matrices, sizeof(Mat4) * batch.count) == 0;
}

void GlesMergedBatches::Bake(const InstanceBatch& batch, GlesMergedBatch& out) {
  const Mesh& mesh = *batch.mesh;
  const SubMesh& sub = batch.range;
  // Only the vertices this sub-mesh uses, renumbered.
  std::vector<int32_t> remap(mesh.vertices.size(), -1);
  // Old vertex numbers in order of first use: indices 7, 9, 7, 4 give used = 7, 9, 4 and
  // localIndices = 0, 1, 0, 2.
  std::vector<uint32_t> used;
  std::vector<uint32_t> localIndices;
  localIndices.reserve(sub.indexCount);
  for (uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i) {
    const uint32_t v = mesh.indices[i];
    if (remap[v] < 0) {
      remap[v] = static_cast<int32_t>(used.size());
      used.push_back(v);
    }
    localIndices.push_back(static_cast<uint32_t>(remap[v]));
  }
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(used.size() * batch.count);
  indices.reserve(localIndices.size() * batch.count);
  for (int k = 0; k < batch.count; ++k) {
    const Mat4& m = batch.matrices[k];
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    // Shifts the indices to this instance's own copy: with 3 used vertices, the second instance
    // starts at 3.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (uint32_t v : used) {
      MeshVertex placed = mesh.vertices[v];
      placed.position = Vec3(m * Vec4(placed.position, 1));
      const Vec3 n = normalMatrix * placed.normal;
      const float length = glm::length(n);
      placed.normal = length > 1e-12f ? n / length : placed.normal;
      vertices.push_back(placed);
    }
    for (uint32_t i : localIndices) indices.push_back(base + i);
  }

  if (!out.vao) {
    glGenVertexArrays(1, &out.vao);
    glGenBuffers(1, &out.vertexBuffer);
    glGenBuffers(1, &out.indexBuffer);
    glBindVertexArray(out.vao);
    glBindBuffer(GL_ARRAY_BUFFER, out.vertexBuffer);
    GlesVertexLayout::BindMeshVertexAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.indexBuffer);
  } else {
    // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, which is
    // set again.
    glBindVertexArray(out.vao);
    glBindBuffer(GL_ARRAY_BUFFER, out.vertexBuffer);
  }
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  out.indexCount = static_cast<GLsizei>(indices.size());
  out.meshUid = mesh.uid();
  out.meshRevision = mesh.revision();
  out.range = batch.range;
  out.matrices.assign(batch.matrices, batch.matrices + batch.count);
}

const GlesMergedBatch* GlesMergedBatches::Get(const InstanceBatch& batch) {
  const uint64_t key = Key(batch);
  auto [first, last] = _batches.equal_range(key);
  for (auto it = first; it != last; ++it)
    if (Matches(it->second, batch)) {
      it->second.lastUsed = _frame;
      return &it->second;
    }
  // Mirrors refresh on alternate frames, so "lately" spans the frames a bake is kept.
  auto [seen, isNew] = _unbaked.try_emplace(key, _frame);
  // A second request in the same frame proves nothing, hence the strict comparison. A set first
  // seen in frame 10 is baked if asked for in frame 11 or 12.
  const bool stoodStill = !isNew && seen->second < _frame && _frame - seen->second <= kKeepFrames;
  seen->second = _frame;
  if (!stoodStill) return nullptr;
  _unbaked.erase(seen);
  GlesMergedBatch& baked = _batches.emplace(key, GlesMergedBatch{})->second;
  Bake(batch, baked);
  baked.lastUsed = _frame;
  return &baked;
}

void GlesMergedBatches::Free(GlesMergedBatch& baked) {
  if (baked.vao) glDeleteVertexArrays(1, &baked.vao);
  if (baked.vertexBuffer) glDeleteBuffers(1, &baked.vertexBuffer);
  if (baked.indexBuffer) glDeleteBuffers(1, &baked.indexBuffer);
  baked = {};
}

// A bake last used in frame 10 survives frames 11 and 12 and is freed when the counter reaches 13.
void GlesMergedBatches::EndFrame() {
  ++_frame;
  std::erase_if(_unbaked, [this](const auto& entry) { return _frame - entry.second > kKeepFrames; });
  for (auto it = _batches.begin(); it != _batches.end();) {
    if (_frame - it->second.lastUsed > kKeepFrames) {
      Free(it->second);
      it = _batches.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace holm
