/*
 * Turns the root canvases into draw calls once per overlay. RenderOverlay rebuilds each canvas,
 * gathers its visible sections into the batch list and then submits one dynamic draw per batch. A
 * canvas's position in the sorted list is the key throughout: it numbers the batches and picks
 * their projection.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace holm::ui {

namespace {
// Materials of textures nobody else holds any more are dropped past this many.
constexpr size_t kMaterialCacheLimit = 256;
}  // namespace

const Material* UiRenderer::MaterialFor(const std::shared_ptr<Texture>& texture) {
  // Indexing inserts an empty entry for a texture not met before, which is then filled. One
  // texture gives the same pointer each time, and the batch list compares these pointers to decide
  // whether neighbouring sections share a batch.
  std::shared_ptr<Material>& material = _materials[texture->uid()];
  if (!material) {
    material = std::make_shared<Material>();
    material->name = "UI";
    material->shader = ShaderKind::Unlit;
    material->texture = texture;
    material->transparent = true;
    material->doubleSided = true;
    material->fog = false;
    material->vertexColors = true;
  }
  return material.get();
}

void UiRenderer::AddCanvas(Canvas& canvas, size_t index) {
  for (const DrawEntry& entry : canvas.drawList()) {
    if (entry.alpha <= 0) continue;
    const PlacedMesh& placed = entry.graphic->placedMesh(entry.alpha);
    const std::vector<PlacedMesh::Section>& sections = placed.sections();
    for (size_t s = 0; s < sections.size(); ++s)
      if (sections[s].visible) _batches.Add(index, MaterialFor(sections[s].texture), placed, s);
  }
}

void UiRenderer::Submit(IRenderer& renderer) {
  for (const UiBatchList::Batch& batch : _batches.batches()) {
    DynamicBatch dynamic;
    dynamic.vertices = batch.vertices.data();
    dynamic.vertexCount = static_cast<int>(batch.vertices.size());
    dynamic.indices = batch.indices.data();
    dynamic.indexCount = static_cast<int>(batch.indices.size());
    dynamic.material = batch.material;
    // Points into _projections, which is resized before gathering starts and stays put while the
    // batches are drawn.
    dynamic.viewProjection = &_projections[batch.canvas];
    dynamic.depthTest = false;
    renderer.DrawDynamic(dynamic);
    _lastTriangles += static_cast<int>(batch.indices.size() / 3);
  }
}

void UiRenderer::RenderOverlay(IRenderer& renderer, int, int) {
  Canvas::RootCanvasesInOrder(_canvases);
  _projections.resize(_canvases.size());
  _batches.Begin();
  for (size_t i = 0; i < _canvases.size(); ++i) {
    _canvases[i]->Rebuild();
    _projections[i] = _canvases[i]->projection();
    AddCanvas(*_canvases[i], i);
  }
  _batches.End();
  FontLibrary::Get().atlas().Flush();
  _lastBatches = static_cast<int>(_batches.batches().size());
  _lastTriangles = 0;
  Submit(renderer);
  // Comes after Submit because batches hold plain pointers to these materials. A use count of 1
  // means the material alone still holds the texture. Textures held elsewhere keep their entry, so
  // the map can stay above the limit.
  if (_materials.size() > kMaterialCacheLimit)
    std::erase_if(_materials, [](const auto& entry) { return entry.second->texture.use_count() <= 1; });
}

}  // namespace holm::ui
