#pragma once
// Instance batches baked into one pre-placed vertex buffer and drawn as a single plain draw.
// Software rasterisers pay per instance as much as per draw, so baking wins there; the bake is
// kept while the same instances stand in the same places, which is most of a street. A set of
// instances is baked only once it was seen standing still, so moving cars are drawn instanced
// rather than baked again every frame.
#include <GLES3/gl3.h>

#include <unordered_map>
#include <vector>

#include "engine/render/IRenderer.h"

namespace holm {

struct GlesMergedBatch {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
  uint64_t meshUid = 0, meshRevision = 0;
  SubMesh range;
  std::vector<Mat4> matrices;
  long long lastUsed = 0;
};

class GlesMergedBatches {
 public:
  GlesMergedBatches() = default;
  ~GlesMergedBatches();
  GlesMergedBatches(const GlesMergedBatches&) = delete;
  GlesMergedBatches& operator=(const GlesMergedBatches&) = delete;

  // Batches whose baked size would pass this many vertices are drawn instanced instead.
  static constexpr size_t kMaxVertices = 262144;
  static bool Fits(const InstanceBatch& batch);

  // The baked buffers for `batch`, made now if this set of instances stood the same in one of the
  // last frames; null while it is new or moving.
  const GlesMergedBatch* Get(const InstanceBatch& batch);
  // Frees bakes not used in the last frames.
  void EndFrame();

  static constexpr long long kKeepFrames = 2;

 private:
  static uint64_t Key(const InstanceBatch& batch);
  static bool Matches(const GlesMergedBatch& baked, const InstanceBatch& batch);
  static void Bake(const InstanceBatch& batch, GlesMergedBatch& out);
  static void Free(GlesMergedBatch& baked);

  std::unordered_multimap<uint64_t, GlesMergedBatch> _batches;
  // Sets of instances asked for but not baked, by key: the frame they were last asked for.
  std::unordered_map<uint64_t, long long> _unbaked;
  long long _frame = 0;
};

}  // namespace holm
