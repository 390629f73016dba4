/*
 * Ties a mesh to its materials and lists itself in the ActiveSet while enabled. The first material
 * is either shared or this renderer's own copy, and _ownsFirstMaterial records which, so that
 * material() copies once and later calls return the same copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ActiveSet.h"
#include "engine/scene/Transform.h"

namespace holm {

// Removed here too, so the set keeps no dangling pointer if OnDisable did not run.
MeshRenderer::~MeshRenderer() { ActiveSet<MeshRenderer>::Remove(this); }

void MeshRenderer::Describe(ComponentTypeBuilder<MeshRenderer>& t) {
  t.Field("mesh", &MeshRenderer::mesh);
  t.Field("materials", &MeshRenderer::materials);
  t.Property<std::shared_ptr<Material>>(
      "material", [](const MeshRenderer& r) { return r.sharedMaterial(); },
      [](MeshRenderer& r, const std::shared_ptr<Material>& m) { r.SetSharedMaterial(m); });
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials.empty())
    materials.push_back(std::move(m));
  else
    materials.front() = std::move(m);
  // The new material is shared, so the next material() call must copy it again.
  _ownsFirstMaterial = false;
}

Material& MeshRenderer::material() {
  if (!_ownsFirstMaterial) {
    const auto shared = sharedMaterial();
    auto own = shared ? shared->Clone() : Material::DefaultLit()->Clone();
    if (materials.empty())
      materials.push_back(own);
    else
      materials.front() = own;
    _ownsFirstMaterial = true;
  }
  return *materials.front();
}

const Material& MeshRenderer::MaterialFor(int index) const {
  if (materials.empty()) return *Material::DefaultLit();
  // Negative indices take the first material and high ones the last: with 2 materials, sub-mesh 5
  // uses entry 1.
  const auto& m = materials[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), materials.size() - 1)];
  return m ? *m : *Material::DefaultLit();
}

Bounds MeshRenderer::worldBounds() const {
  if (!mesh) return {};
  return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() { ActiveSet<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { ActiveSet<MeshRenderer>::Remove(this); }

}  // namespace holm
