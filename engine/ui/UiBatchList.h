#pragma once
// The overlay's batches in draw order: runs of sections with one material on one canvas, each batch
// with its own vertices and indices. Filled again every frame from the placed meshes, but what came
// in the same shape as last frame stays where it is: only sections whose contents changed are copied
// again, a section of another size has its batch written anew from it on, and where the run of
// materials and canvases parts from last frame's, everything from there on is.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/render/Material.h"

namespace holm::ui {

class PlacedMesh;

class UiBatchList {
 public:
  struct Batch {
    const Material* material = nullptr;
    // The number of the canvas in this frame's order.
    size_t canvas = 0;
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
  };

  void Begin();
  // Section `section` of `mesh`, drawn with `material` on the canvas numbered `canvas`.
  void Add(size_t canvas, const Material* material, const PlacedMesh& mesh, size_t section);
  void End();

  std::span<const Batch> batches() const { return {_batches.data(), _used}; }
  // Vertices copied since Begin: the frame's cost beyond checking what changed.
  size_t copiedVertices() const { return _copied; }

 private:
  // One section in draw order, as added this frame up to the one being added and last frame after it.
  struct Entry {
    size_t canvas = 0;
    const Material* material = nullptr;
    uint64_t revision = 0;
    size_t section = 0;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;

    bool SameBatchAs(const Entry& other) const { return canvas == other.canvas && material == other.material; }
  };

  void Open(const Entry& entry);
  void Close();
  void Rewrite();
  void Copy(const PlacedMesh& mesh, size_t section);

  std::vector<Batch> _batches;
  size_t _used = 0;
  std::vector<Entry> _entries;
  size_t _next = 0;
  // The sections so far came with last frame's materials and canvases, so the batches are last frame's.
  bool _aligned = true;
  // The open batch is written anew from the cursors on.
  bool _rewriting = false;
  size_t _vertexCursor = 0;
  size_t _indexCursor = 0;
  size_t _copied = 0;
};

}  // namespace holm::ui
