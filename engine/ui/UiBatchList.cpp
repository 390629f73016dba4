/*
 * Gathers mesh sections into batches of vertices and indices, keeping last frame's buffers and
 * copying only what changed. Each frame runs Begin, then Add in drawing order, then End. Add
 * compares every section with the entry at the same position last frame; the cursors tell where in
 * the open batch it belongs.
 */
#include "engine/ui/UiBatchList.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/PlacedMesh.h"

namespace holm::ui {

// Entries and batches are left in place, as they are what this frame is compared with.
void UiBatchList::Begin() {
  _used = 0;
  _next = 0;
  _aligned = true;
  _rewriting = false;
  _copied = 0;
}

void UiBatchList::Add(size_t canvas, const Material* material, const PlacedMesh& mesh, size_t section) {
  const PlacedMesh::Section& placed = mesh.sections()[section];
  const Entry entry{canvas, material, mesh.revision(), section, placed.vertexCount, placed.indexCount};
  // Once the order departs from last frame's it stays so until Begin, as later positions no longer
  // correspond.
  _aligned = _aligned && _next < _entries.size() && _entries[_next].SameBatchAs(entry);
  if (_next == 0 || !_entries[_next - 1].SameBatchAs(entry)) Open(entry);
  const Entry* old = _aligned ? &_entries[_next] : nullptr;
  // A different size shifts all that follows in this batch, so the rest of it is written anew.
  if (!old || old->vertexCount != entry.vertexCount || old->indexCount != entry.indexCount) Rewrite();
  // Without an old entry Rewrite has set _rewriting, so `old` is not read when null.
  if (_rewriting || old->revision != entry.revision || old->section != entry.section) Copy(mesh, section);
  _vertexCursor += entry.vertexCount;
  _indexCursor += entry.indexCount;
  if (_next < _entries.size())
    _entries[_next] = entry;
  else
    _entries.push_back(entry);
  ++_next;
}

void UiBatchList::End() {
  if (_used > 0) Close();
  _entries.resize(_next);
}

void UiBatchList::Open(const Entry& entry) {
  if (_used > 0) Close();
  if (_used == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_used++];
  _vertexCursor = _indexCursor = 0;
  _rewriting = false;
  // While aligned, the batch already holds the right material, canvas and contents.
  if (_aligned) return;
  batch.material = entry.material;
  batch.canvas = entry.canvas;
  Rewrite();
}

void UiBatchList::Close() {
  // Last frame's batch may have run on past where this one ends.
  Batch& batch = _batches[_used - 1];
  batch.vertices.resize(_vertexCursor);
  batch.indices.resize(_indexCursor);
}

void UiBatchList::Rewrite() {
  if (_rewriting) return;
  // Cuts the batch at the cursors, keeping the unchanged front, so that Copy can append.
  Close();
  _rewriting = true;
}

void UiBatchList::Copy(const PlacedMesh& mesh, size_t section) {
  Batch& batch = _batches[_used - 1];
  const PlacedMesh::Section& placed = mesh.sections()[section];
  const auto vertices = mesh.vertices().begin() + placed.firstVertex;
  const auto indices = mesh.indices().begin() + placed.firstIndex;
  // Indices are moved by the vertices already in the batch: after 8 vertices, index 2 becomes 10.
  const uint32_t base = static_cast<uint32_t>(_vertexCursor);
  const auto rebase = [base](uint32_t index) { return index + base; };
  if (_rewriting) {
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + placed.vertexCount);
    std::transform(indices, indices + placed.indexCount, std::back_inserter(batch.indices), rebase);
  } else {
    std::copy_n(vertices, placed.vertexCount, batch.vertices.begin() + static_cast<ptrdiff_t>(_vertexCursor));
    std::transform(indices, indices + placed.indexCount, batch.indices.begin() + static_cast<ptrdiff_t>(_indexCursor),
                   rebase);
  }
  _copied += placed.vertexCount;
}

}  // namespace holm::ui
