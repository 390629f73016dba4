#pragma once
// Draws a mesh with one material per sub-mesh (the last material serves the rest), on the layer
// of its object.
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class MeshRenderer : public Behaviour {
 public:
  ~MeshRenderer() override;

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;

  static void Describe(ComponentTypeBuilder<MeshRenderer>& t);

  // The first material as shared with everything else that uses it.
  std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material, made on first use, for changes that must not
  // reach other objects (a billboard's texture offset, a lamp turning on).
  Material& material();
  // The material drawing sub-mesh `index`; the default material when none is set.
  const Material& MaterialFor(int index) const;

  Bounds worldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _ownsFirstMaterial = false;
};

}  // namespace holm
