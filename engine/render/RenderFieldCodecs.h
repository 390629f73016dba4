#pragma once
// Template fields that name render resources by path: "mesh": "Meshes/Car_Body",
// "material": "Materials/Bus_Ghost", "texture": "Sprites_2/Billboard", "targetTexture":
// "RenderTextures/Mirror_L". A mesh or material may also be written inline as a JSON object.
// Unloadable paths give the placeholder and a problem line.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldCodec.h"

namespace holm {

struct RenderFieldReaders {
  static bool ReadMesh(const nlohmann::json& j, std::shared_ptr<Mesh>& out, const FieldContext& ctx);
  static bool ReadMaterial(const nlohmann::json& j, std::shared_ptr<Material>& out, const FieldContext& ctx);
  static bool ReadTexture(const nlohmann::json& j, std::shared_ptr<Texture>& out, const FieldContext& ctx);
  static bool ReadRenderTexture(const nlohmann::json& j, std::shared_ptr<RenderTexture>& out, const FieldContext& ctx);
};

template <typename T>
struct SharedResourceCodec {
  static void Copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<std::shared_ptr<Mesh>> : SharedResourceCodec<Mesh> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, const FieldContext& ctx) {
    return RenderFieldReaders::ReadMesh(j, out, ctx);
  }
};
template <>
struct FieldCodec<std::shared_ptr<Material>> : SharedResourceCodec<Material> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Material>& out, const FieldContext& ctx) {
    return RenderFieldReaders::ReadMaterial(j, out, ctx);
  }
};
template <>
struct FieldCodec<std::shared_ptr<Texture>> : SharedResourceCodec<Texture> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Texture>& out, const FieldContext& ctx) {
    return RenderFieldReaders::ReadTexture(j, out, ctx);
  }
};
template <>
struct FieldCodec<std::shared_ptr<RenderTexture>> : SharedResourceCodec<RenderTexture> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<RenderTexture>& out, const FieldContext& ctx) {
    return RenderFieldReaders::ReadRenderTexture(j, out, ctx);
  }
};

}  // namespace holm
