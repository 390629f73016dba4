#pragma once
// A graphic's triangles placed on the canvas by its Transform and coloured by its tint and its
// groups' alpha, ready to be copied into the overlay's batches. Kept between frames and placed
// again only when the mesh, the Transform or the colour changed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/ui/UiMesh.h"

namespace holm {
class Transform;
}

namespace holm::ui {

class PlacedMesh {
 public:
  struct Section {
    std::shared_ptr<Texture> texture;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    // The section's indices count from its own first vertex.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // False when every vertex has alpha 0: the section blends to nothing.
    bool visible = false;
  };

  // `mesh` placed by `transform` and multiplied by `color`, unless that is what it holds already.
  void Update(const UiMesh& mesh, const Transform& transform, const Vec4& color);

  const std::vector<DynamicVertex>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  // Only sections with triangles.
  const std::vector<Section>& sections() const { return _sections; }
  // New whenever the contents change, and never shared with another placed mesh.
  uint64_t revision() const { return _revision; }

 private:
  void Place(const UiMesh& mesh, const UiMesh::Section& section, const Mat4& world, const Vec4& color);

  std::vector<DynamicVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Section> _sections;
  uint64_t _revision = 0;
  // What the contents were made from.
  uint64_t _meshRevision = 0;
  uint64_t _transformVersion = 0;
  Vec4 _color{0};
};

}  // namespace holm::ui
