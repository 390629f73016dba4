/*
 * Builds materials from JSON and hands out the two shared built-in ones. FromJson starts from the
 * defaults, overwrites only what the JSON states validly, and gathers complaints into one string,
 * so a bad field costs only itself. It loads no texture: the path goes back to the caller and the
 * texture pointer stays null. Each construction, copies included, draws a new uid from one
 * counter.
 */
#include "engine/render/Material.h"

#include <atomic>

#include "engine/scene/FieldCodec.h"

namespace holm {

namespace {
uint64_t NextUid() {
  // Atomic, so materials made on different threads still get different ids; the first one is 1.
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

void Note(std::string& problem, const std::string& what) {
  if (!problem.empty()) problem += "; ";
  problem += what;
}

template <typename T>
void ReadField(const nlohmann::json& j, const char* key, T& out, std::string& problem) {
  auto it = j.find(key);
  if (it == j.end()) return;
  FieldContext ctx;
  // Reads into a copy, so a codec that fails halfway leaves the field's default intact.
  T value = out;
  if (FieldCodec<T>::Read(*it, value, ctx))
    out = value;
  else
    Note(problem, std::string("bad \"") + key + "\"");
}
}  // namespace

Material::Material() : _uid(NextUid()) {}

// Copies the look but takes a fresh uid, since a shared one would let batching treat the changed
// copy as its source. A new field must be added to this list too, or Clone loses it.
Material::Material(const Material& o)
    : name(o.name),
      shader(o.shader),
      color(o.color),
      texture(o.texture),
      tiling(o.tiling),
      offset(o.offset),
      transparent(o.transparent),
      blend(o.blend),
      vertexColors(o.vertexColors),
      doubleSided(o.doubleSided),
      fog(o.fog),
      _uid(NextUid()) {}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, std::string& texturePath, std::string& problem) {
  if (!j.is_object()) {
    problem = "not a JSON object";
    return nullptr;
  }
  auto m = std::make_shared<Material>();
  if (auto it = j.find("shader"); it != j.end()) {
    // Checking the type first keeps get from throwing on a number or an object.
    const std::string kind = it->is_string() ? it->get<std::string>() : "";
    if (kind == "Lit")
      m->shader = ShaderKind::Lit;
    else if (kind == "Unlit")
      m->shader = ShaderKind::Unlit;
    else
      Note(problem, "unknown shader kind");
  }
  if (auto it = j.find("blend"); it != j.end()) {
    const std::string mode = it->is_string() ? it->get<std::string>() : "";
    if (mode == "alpha")
      m->blend = BlendMode::Alpha;
    else if (mode == "additive")
      m->blend = BlendMode::Additive;
    else
      Note(problem, "unknown blend mode");
  }
  ReadField(j, "color", m->color, problem);
  ReadField(j, "tiling", m->tiling, problem);
  ReadField(j, "offset", m->offset, problem);
  ReadField(j, "transparent", m->transparent, problem);
  ReadField(j, "vertexColors", m->vertexColors, problem);
  ReadField(j, "doubleSided", m->doubleSided, problem);
  ReadField(j, "fog", m->fog, problem);
  ReadField(j, "texture", texturePath, problem);
  return m;
}

std::shared_ptr<Material> Material::Placeholder() {
  // Built on the first call, then the same object for each caller: an edit shows everywhere, so
  // Clone it first.
  static std::shared_ptr<Material> m = [] {
    auto p = std::make_shared<Material>();
    p->name = "Placeholder";
    p->shader = ShaderKind::Unlit;
    p->texture = Texture::Placeholder();
    p->vertexColors = false;
    return p;
  }();
  return m;
}

std::shared_ptr<Material> Material::DefaultLit() {
  static std::shared_ptr<Material> m = [] {
    auto p = std::make_shared<Material>();
    p->name = "Default";
    return p;
  }();
  return m;
}

}  // namespace holm
