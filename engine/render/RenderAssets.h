#pragma once
// Loading textures (PNG, or a render-texture description in JSON), materials ("Materials/...",
// JSON) and meshes ("Meshes/...", JSON primitives or glTF) through the resource store. What
// cannot be loaded gives one log line and a visible placeholder, never a crash.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/ResourceStore.h"

namespace holm {

class RenderAssets {
 public:
  // Registers the loaders for Texture, Material and Mesh with `store`.
  static void Register(ResourceStore& store = ResourceStore::Get());

  // Loaded (and cached) by the store, or the placeholder.
  static std::shared_ptr<Texture> LoadTexture(const std::string& path);
  static std::shared_ptr<Material> LoadMaterial(const std::string& path);
  static std::shared_ptr<Mesh> LoadMesh(const std::string& path);
  // Null when the path does not name a render texture.
  static std::shared_ptr<RenderTexture> LoadRenderTexture(const std::string& path);
  // The picture in `file` (PNG); it is read from the file again whenever its dropped pixels are
  // needed. Null when the file does not decode.
  static std::shared_ptr<Texture> DecodeFile(const std::filesystem::path& file);

 private:
  static std::shared_ptr<Texture> ReadTexture(ResourceStore& store, const std::string& path);
  static std::shared_ptr<Material> ReadMaterial(ResourceStore& store, const std::string& path);
  static std::shared_ptr<Mesh> ReadMesh(ResourceStore& store, const std::string& path);
};

}  // namespace holm
