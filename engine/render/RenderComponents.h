#pragma once
// Registers the render module's component types (MeshRenderer, Camera, Light, RenderSettings,
// BlobShadow, ParticleSystem, Animator) and its resource loaders (textures, materials, meshes).
namespace holm {

void RegisterRenderComponents();

}  // namespace holm
