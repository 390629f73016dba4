/*
 * Reads resource fields from JSON into shared pointers. Null clears the field, a string is looked
 * up through the resource store, and meshes and materials also accept an inline object. The return
 * value speaks only of the JSON type: a resource that cannot be loaded is reported through the
 * context and the read still succeeds.
 */
#include "engine/render/RenderFieldCodecs.h"

#include "engine/render/ProceduralMeshReader.h"
#include "engine/render/RenderAssets.h"
#include "engine/resources/ResourceStore.h"

namespace holm {

bool RenderFieldReaders::ReadMesh(const nlohmann::json& j, std::shared_ptr<Mesh>& out, const FieldContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (j.is_object()) {
    std::string problem;
    // Inline meshes are built on each read and bypass the store, so two fields with the same
    // description get separate meshes.
    out = ProceduralMeshReader::Read(j, problem);
    if (!out) {
      ctx.Problem("inline mesh: " + problem);
      out = Mesh::Placeholder();
    }
    return true;
  }
  // False leaves out as it was; numbers, booleans and arrays end here.
  if (!j.is_string()) return false;
  out = ResourceStore::Get().Load<Mesh>(j.get<std::string>());
  if (!out) {
    ctx.Problem("mesh '" + j.get<std::string>() + "' is missing; showing a box");
    out = Mesh::Placeholder();
  }
  return true;
}

bool RenderFieldReaders::ReadMaterial(const nlohmann::json& j, std::shared_ptr<Material>& out,
                                      const FieldContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (j.is_object()) {
    std::string texturePath, problem;
    out = Material::FromJson(j, texturePath, problem);
    // Reported even when a material was made, since FromJson can return both.
    if (!problem.empty()) ctx.Problem("inline material: " + problem);
    if (!out) out = Material::Placeholder();
    if (!texturePath.empty()) out->texture = RenderAssets::LoadTexture(texturePath);
    return true;
  }
  if (!j.is_string()) return false;
  out = ResourceStore::Get().Load<Material>(j.get<std::string>());
  if (!out) {
    ctx.Problem("material '" + j.get<std::string>() + "' is missing; showing magenta");
    out = Material::Placeholder();
  }
  return true;
}

bool RenderFieldReaders::ReadTexture(const nlohmann::json& j, std::shared_ptr<Texture>& out, const FieldContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  out = ResourceStore::Get().Load<Texture>(j.get<std::string>());
  if (!out) {
    ctx.Problem("texture '" + j.get<std::string>() + "' is missing; showing magenta");
    out = Texture::Placeholder();
  }
  return true;
}

bool RenderFieldReaders::ReadRenderTexture(const nlohmann::json& j, std::shared_ptr<RenderTexture>& out,
                                           const FieldContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  out = RenderAssets::LoadRenderTexture(j.get<std::string>());
  // No placeholder here: the field is left null, yet the read counts as successful.
  if (!out) ctx.Problem("'" + j.get<std::string>() + "' is not a render texture");
  return true;
}

}  // namespace holm
