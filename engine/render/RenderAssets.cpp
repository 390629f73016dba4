/*
 * Turns resource paths into textures, materials and meshes. Register hands the Read functions to
 * the store as loaders, and the Load functions ask the store by type, which leads back to those
 * loaders. A loader that fails logs the reason and returns null; the placeholder is put in later,
 * by LoadTexture, LoadMaterial or LoadMesh, so code that asks the store directly has to handle
 * null itself. A material's texture is loaded through the same store while the material is being
 * read.
 */
#include "engine/render/RenderAssets.h"

#include "engine/core/Log.h"
#include "engine/render/GltfMeshReader.h"
#include "engine/render/ProceduralMeshReader.h"

namespace holm {

namespace {

// The key joins kind and path, so a texture and a material of the same path each get their line,
// while a second failure of the same pair stays silent even if its reason differs.
void Fail(const std::string& kind, const std::string& path, const std::string& why) {
  Log::Once(kind + ":" + path, kind + " '" + path + "' could not be loaded: " + why);
}

std::optional<nlohmann::json> ParseJson(const std::vector<unsigned char>& bytes) {
  // With exceptions turned off, malformed text comes back as a discarded value instead of
  // throwing.
  nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::optional<std::vector<unsigned char>> ReadFile(ResourceStore& store, const std::string& path,
                                                   const std::string& ext) {
  // Resolve first: the store's own read logs every miss, the loaders log once per path.
  if (!store.Resolve(path, {ext})) return std::nullopt;
  return store.ReadBytes(path, {ext});
}

std::shared_ptr<Texture> RenderTextureFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return nullptr;
  const auto kind = j.find("kind");
  if (kind == j.end() || *kind != "renderTexture") return nullptr;
  const auto w = j.find("width"), h = j.find("height");
  // The integer check also guards the get calls below, which throw on a string or an object. A
  // width written as 512.0 counts as a float and is refused.
  if (w == j.end() || h == j.end() || !w->is_number_integer() || !h->is_number_integer()) return nullptr;
  return std::make_shared<RenderTexture>(w->get<int>(), h->get<int>());
}

}  // namespace

void RenderAssets::Register(ResourceStore& store) {
  store.SetLoader<Texture>(&RenderAssets::ReadTexture);
  store.SetLoader<Material>(&RenderAssets::ReadMaterial);
  store.SetLoader<Mesh>(&RenderAssets::ReadMesh);
}

std::shared_ptr<Texture> RenderAssets::ReadTexture(ResourceStore& store, const std::string& path) {
  // The picture wins when both files exist, and a .png that does not decode ends the load without
  // trying the .json.
  if (const auto png = store.Resolve(path, {".png"})) {
    auto texture = DecodeFile(*png);
    if (!texture) Fail("Texture", path, "not a readable image");
    return texture;
  }
  if (auto text = ReadFile(store, path, ".json")) {
    auto j = ParseJson(*text);
    if (auto target = j ? RenderTextureFromJson(*j) : nullptr) return target;
    Fail("Texture", path, "not a render texture description");
    return nullptr;
  }
  Fail("Texture", path, "no such file");
  return nullptr;
}

std::shared_ptr<Texture> RenderAssets::DecodeFile(const std::filesystem::path& file) {
  std::optional<Image> image = Image::ReadPng(file.string());
  if (!image) return nullptr;
  // The lambda holds its own copy of the path, because the texture may call it long after this
  // function has returned.
  return std::make_shared<Texture>(std::move(*image), [file] { return Image::ReadPng(file.string()); });
}

std::shared_ptr<Material> RenderAssets::ReadMaterial(ResourceStore& store, const std::string& path) {
  auto text = ReadFile(store, path, ".json");
  if (!text) {
    Fail("Material", path, "no such file");
    return nullptr;
  }
  auto j = ParseJson(*text);
  if (!j) {
    Fail("Material", path, "not valid JSON");
    return nullptr;
  }
  std::string texturePath, problem;
  auto material = Material::FromJson(*j, texturePath, problem);
  if (!material) {
    Fail("Material", path, problem);
    return nullptr;
  }
  // A material can be usable and still have a problem to report, for example in one field. That is
  // logged under its own key and the load goes on; only a null material is a failure.
  if (!problem.empty()) Log::Once("Material-fields:" + path, "Material '" + path + "': " + problem);
  material->name = path;
  if (!texturePath.empty()) {
    material->texture = store.Load<Texture>(texturePath);
    if (!material->texture) material->texture = Texture::Placeholder();
  }
  return material;
}

std::shared_ptr<Mesh> RenderAssets::ReadMesh(ResourceStore& store, const std::string& path) {
  std::string problem;
  std::shared_ptr<Mesh> mesh;
  if (auto text = ReadFile(store, path, ".json")) {
    auto j = ParseJson(*text);
    if (j)
      mesh = ProceduralMeshReader::Read(*j, problem);
    else
      problem = "not valid JSON";
  } else {
    // The first extension that resolves decides: after a .glb that cannot be read, the break keeps
    // the .gltf from being tried. The file's folder goes along to the reader as well as the bytes.
    for (const char* ext : {".glb", ".gltf"}) {
      auto file = store.Resolve(path, {ext});
      if (!file) continue;
      auto bytes = store.ReadBytes(path, {ext});
      if (bytes) mesh = GltfMeshReader::Read(*bytes, std::string(ext) == ".glb", file->parent_path(), problem);
      break;
    }
    if (!mesh && problem.empty()) problem = "no such file";
  }
  if (!mesh) {
    Fail("Mesh", path, problem);
    return nullptr;
  }
  // About a road tile's length: a street block loses what lies behind the camera, and a cell
  // costs a draw.
  constexpr float kCellSize = 40;
  // This changes the order of the indices, so it is done once here, before the mesh is returned to
  // the store and shared.
  mesh->SortIntoCells(kCellSize);
  return mesh;
}

std::shared_ptr<Texture> RenderAssets::LoadTexture(const std::string& path) {
  auto texture = ResourceStore::Get().Load<Texture>(path);
  return texture ? texture : Texture::Placeholder();
}

std::shared_ptr<Material> RenderAssets::LoadMaterial(const std::string& path) {
  auto material = ResourceStore::Get().Load<Material>(path);
  return material ? material : Material::Placeholder();
}

std::shared_ptr<Mesh> RenderAssets::LoadMesh(const std::string& path) {
  auto mesh = ResourceStore::Get().Load<Mesh>(path);
  return mesh ? mesh : Mesh::Placeholder();
}

std::shared_ptr<RenderTexture> RenderAssets::LoadRenderTexture(const std::string& path) {
  // An ordinary picture or a failed load both end as null here; no placeholder is put in, unlike
  // in the other Load functions.
  return std::dynamic_pointer_cast<RenderTexture>(ResourceStore::Get().Load<Texture>(path));
}

}  // namespace holm
