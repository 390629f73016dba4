#pragma once
// Draws the canvases over the cameras' image: root canvases by sorting order, each graphic's
// triangles placed in the world by its Transform, coloured by its tint and its groups' alpha, and
// gathered into as few batches as the order allows (consecutive graphics with one texture). Parts
// that blend to nothing (alpha 0 throughout) are left out, and what did not change since the last
// frame is not copied again.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/IOverlayRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/UiBatchList.h"

namespace holm::ui {

class Canvas;

class UiRenderer : public IOverlayRenderer {
 public:
  void RenderOverlay(IRenderer& renderer, int width, int height) override;

  // Batches of the last overlay and the triangles in them.
  int batchCount() const { return _lastBatches; }
  int triangleCount() const { return _lastTriangles; }
  // Vertices the last overlay copied into its batches (none when nothing changed).
  size_t copiedVertexCount() const { return _batches.copiedVertices(); }

 private:
  void AddCanvas(Canvas& canvas, size_t index);
  const Material* MaterialFor(const std::shared_ptr<Texture>& texture);
  void Submit(IRenderer& renderer);

  std::vector<Canvas*> _canvases;
  UiBatchList _batches;
  std::vector<Mat4> _projections;
  std::unordered_map<uint64_t, std::shared_ptr<Material>> _materials;
  int _lastBatches = 0;
  int _lastTriangles = 0;
};

}  // namespace holm::ui
