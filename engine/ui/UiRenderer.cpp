/*
 * Draws the root canvases over the frame in as few batches as their order allows. RenderOverlay
 * rebuilds each canvas, AddCanvas moves its meshes into world space and appends them to shared
 * vertex and index arrays, and Submit hands the batches to the renderer. The arrays are refilled
 * each frame, while the materials, one per texture, are kept between frames.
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

// The cache owns the material, and batches hold the plain pointer, so entries must not be erased
// between AddCanvas and Submit.
const Material* UiRenderer::MaterialFor(const std::shared_ptr<Texture>& texture) {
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

void UiRenderer::AddCanvas(Canvas& canvas, const Mat4& projection) {
  for (const DrawEntry& entry : canvas.drawList()) {
    Graphic& graphic = *entry.graphic;
    if (entry.alpha <= 0) continue;
    const UiMesh& mesh = graphic.mesh();
    if (mesh.empty()) continue;
    const Mat4& world = graphic.transform().localToWorldMatrix();
    const Vec4 tint = graphic.tint() * Vec4(1, 1, 1, entry.alpha);
    const std::vector<UiVertex>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    for (const UiMesh::Section& section : mesh.sections()) {
      if (section.indexCount == 0) continue;
      const Material* material = MaterialFor(section.texture);
      // Only the last batch is a candidate, because joining an earlier one would change what
      // covers what. Projections are compared by address, so two canvases never share a batch.
      if (_batches.empty() || _batches.back().material != material || _batches.back().projection != &projection)
        _batches.push_back({material, &projection, _vertices.size(), 0, _indices.size(), 0});
      Batch& batch = _batches.back();
      // Each section's vertices are copied once and its indices rebased onto the batch.
      uint32_t lowest = UINT32_MAX, highest = 0;
      for (uint32_t k = 0; k < section.indexCount; ++k) {
        const uint32_t index = indices[section.firstIndex + k];
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
      }
      // May wrap below zero, which is intended: unsigned addition wraps back. A section using
      // vertices 4 to 7 in an empty batch gets base -4 and indices 0 to 3; in a batch of 8
      // vertices it gets base 4 and indices 8 to 11.
      const uint32_t base = static_cast<uint32_t>(batch.vertexCount) - lowest;
      for (uint32_t v = lowest; v <= highest; ++v) {
        const UiVertex& in = vertices[v];
        _vertices.push_back({Vec3(world * Vec4(in.position, 0, 1)), in.color * tint, in.uv});
      }
      batch.vertexCount += highest - lowest + 1;
      for (uint32_t k = 0; k < section.indexCount; ++k) _indices.push_back(indices[section.firstIndex + k] + base);
      batch.indexCount += section.indexCount;
    }
  }
}

// Offsets become pointers only here, once the arrays have stopped growing; earlier pointers could
// be left dangling by a reallocation.
void UiRenderer::Submit(IRenderer& renderer) {
  for (const Batch& batch : _batches) {
    DynamicBatch dynamic;
    dynamic.vertices = _vertices.data() + batch.firstVertex;
    dynamic.vertexCount = static_cast<int>(batch.vertexCount);
    dynamic.indices = _indices.data() + batch.firstIndex;
    dynamic.indexCount = static_cast<int>(batch.indexCount);
    dynamic.material = batch.material;
    dynamic.viewProjection = batch.projection;
    // Without a depth test, the order of submission decides what lies on top.
    dynamic.depthTest = false;
    renderer.DrawDynamic(dynamic);
    _lastTriangles += static_cast<int>(batch.indexCount / 3);
  }
}

void UiRenderer::RenderOverlay(IRenderer& renderer, int, int) {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder();
  // Stable addresses for the batches that point at them.
  _projections.assign(canvases.size(), Mat4(1));
  for (size_t i = 0; i < canvases.size(); ++i) {
    // Comes first, so the projection and draw list read next are those of the rebuilt canvas.
    canvases[i]->Rebuild();
    _projections[i] = canvases[i]->projection();
    AddCanvas(*canvases[i], _projections[i]);
  }
  // Stands between rebuilding and drawing, so atlas changes made by a rebuild are flushed before
  // the draws.
  FontLibrary::Get().atlas().Flush();
  _lastBatches = static_cast<int>(_batches.size());
  _lastTriangles = 0;
  Submit(renderer);
  // Done after Submit, since the batches point at these materials. A use count of 1 means only the
  // material itself still holds the texture.
  if (_materials.size() > kMaterialCacheLimit)
    std::erase_if(_materials, [](const auto& entry) { return entry.second->texture.use_count() <= 1; });
}

}  // namespace holm::ui
