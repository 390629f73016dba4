/*
 * Stands in for a GPU backend by adding up views, draw calls, instances and triangles. Counts
 * gather in _current from BeginFrame on, and EndFrame copies them to _last, which keeps a finished
 * frame while the next is being counted.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace holm {

void NullRenderer::BeginFrame(int, int) { _current = {}; }

void NullRenderer::BeginView(const ViewSetup& view) {
  ++_current.views;
  _sky = view.clear == ClearMode::Sky;
}

void NullRenderer::DrawSky() {
  if (_sky) ++_current.drawCalls;
}

void NullRenderer::DrawInstances(const InstanceBatch& batch) {
  if (!batch.mesh || !batch.material || batch.count <= 0) return;
  ++_current.drawCalls;
  _current.instances += batch.count;
  // Three indices make a triangle: a range of 36 indices drawn 10 times adds 120.
  _current.triangles += static_cast<int>(batch.range.indexCount / 3) * batch.count;
}

void NullRenderer::DrawDynamic(const DynamicBatch& batch) {
  if (batch.indexCount <= 0 || !batch.material) return;
  ++_current.drawCalls;
  _current.triangles += batch.indexCount / 3;
}

void NullRenderer::EndFrame() { _last = _current; }

bool NullRenderer::ReadPixels(const RenderTexture*, Image&) {
  Log::Once("null-readpixels", "The null renderer has no pixels to read");
  return false;
}

}  // namespace holm
