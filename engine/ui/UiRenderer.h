#pragma once
// Draws the canvases over the cameras' image: root canvases by sorting order, each graphic's
// triangles placed in the world by its Transform, coloured by its tint and its groups' alpha, and
// gathered into as few batches as the order allows (consecutive graphics with one texture).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/IOverlayRenderer.h"
#include "engine/render/Material.h"

namespace holm::ui {

class Canvas;

class UiRenderer : public IOverlayRenderer {
 public:
  void RenderOverlay(IRenderer& renderer, int width, int height) override;

  // Batches of the last overlay and the triangles in them.
  int batchCount() const { return _lastBatches; }
  int triangleCount() const { return _lastTriangles; }

 private:
  struct Batch {
    const Material* material = nullptr;
    const Mat4* projection = nullptr;
    size_t firstVertex = 0, vertexCount = 0;
    size_t firstIndex = 0, indexCount = 0;
  };

  void AddCanvas(Canvas& canvas, const Mat4& projection);
  const Material* MaterialFor(const std::shared_ptr<Texture>& texture);
  void Submit(IRenderer& renderer);

  std::vector<DynamicVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Mat4> _projections;
  std::unordered_map<uint64_t, std::shared_ptr<Material>> _materials;
  int _lastBatches = 0;
  int _lastTriangles = 0;
};

}  // namespace holm::ui
