#pragma once
// The triangles of one graphic in its local space (canvas units around the pivot), in sections
// that each sample one texture. Built when the graphic changes, then placed in the world every
// frame by the canvas renderer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace holm::ui {

struct UiVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Vec4 color{1};
};

class UiMesh {
 public:
  struct Section {
    std::shared_ptr<Texture> texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  void Clear();
  // Triangles added from now on sample `texture` (white when null).
  void SetTexture(std::shared_ptr<Texture> texture);
  uint32_t AddVertex(const Vec2& position, const Vec2& uv, const Vec4& color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Corners in order lower left, upper left, upper right, lower right.
  void AddQuad(const Rect& position, const Rect& uv, const Vec4& color);

  const std::vector<UiVertex>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  const std::vector<Section>& sections() const { return _sections; }
  bool empty() const { return _indices.empty(); }
  // New whenever the triangles changed since it was last asked for.
  uint64_t revision() const;

 private:
  std::vector<UiVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Section> _sections;
  // 0 after a change: numbered when next asked for, not once per vertex.
  mutable uint64_t _revision = 0;
};

}  // namespace holm::ui
