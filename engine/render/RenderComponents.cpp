/*
 * Ties each component type to the string name it is registered under, then installs the resource
 * loaders.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSettings.h"

namespace holm {

void RegisterRenderComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<MeshRenderer>("MeshRenderer");
  registry.Add<Camera>("Camera");
  registry.Add<Light>("Light");
  registry.Add<RenderSettings>("RenderSettings");
  registry.Add<BlobShadow>("BlobShadow");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Animator>("Animator");
  // No store is passed, so the loaders go to the one from ResourceStore::Get(); they must be
  // installed before assets are loaded through it.
  RenderAssets::Register();
}

}  // namespace holm
