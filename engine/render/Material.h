#pragma once
// How a surface looks: shading kind, colour, texture with tiling and offset, transparency.
// Materials are shared by path; a renderer that changes one for itself takes a copy (Clone).
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace holm {

enum class ShaderKind { Lit, Unlit };
enum class BlendMode { Alpha, Additive };

class Material {
 public:
  Material();
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Vec4 color{1};
  // Null samples plain white.
  std::shared_ptr<Texture> texture;
  Vec2 tiling{1};
  Vec2 offset{0};
  // Blended over what is behind, drawn after opaque surfaces from far to near, without depth writes.
  bool transparent = false;
  BlendMode blend = BlendMode::Alpha;
  bool vertexColors = true;
  bool doubleSided = false;
  bool fog = true;

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
  // Identity for batching: draws with the same material and mesh go out together.
  uint64_t uid() const { return _uid; }

  // Reads the material description; `texturePath` receives the texture path to load, if any.
  // Unknown or malformed fields are reported through `problem` and keep their defaults.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& j, std::string& texturePath, std::string& problem);

  // Unlit magenta: a missing or broken material is plain to see.
  static std::shared_ptr<Material> Placeholder();
  static std::shared_ptr<Material> DefaultLit();

 private:
  uint64_t _uid;
};

}  // namespace holm
