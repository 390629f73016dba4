/*
 * Builds sprites from a PNG and an optional JSON sidecar, and converts their pixel measures to
 * texture coordinates and canvas units. Load goes through the resource store, whose loader, Read,
 * decodes the texture, lets Create set defaults covering the whole texture, and then lets
 * ReadSidecar override them field by field. A bad sidecar field is logged and keeps its default,
 * while a picture that fails to load is replaced by the shared placeholder.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderAssets.h"

namespace holm::ui {

namespace {
bool ReadVec(const nlohmann::json& j, const char* key, float* out, int count) {
  const auto it = j.find(key);
  return it != j.end() && ReadFloats(*it, out, count);
}

// The key joins the path and the complaint, so two different faults in one sidecar are both
// reported.
void Problem(const std::string& path, const std::string& what) {
  Log::Once("sprite-sidecar:" + path + what, "Sprite '" + path + "': " + what + " ignored");
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = texture ? std::move(texture) : Texture::White();
  // Measures the sprite's own pointer: the parameter may have been null, and has been moved from
  // otherwise.
  sprite->rect = {0, 0, static_cast<float>(sprite->texture->width()), static_cast<float>(sprite->texture->height())};
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
  // One instance made on first use and shared by every caller, so a change to it would show
  // wherever a picture is missing.
  static std::shared_ptr<Sprite> sprite = [] {
    auto s = Create(Texture::Placeholder(), "placeholder");
    s->placeholder = true;
    return s;
  }();
  return sprite;
}

void Sprite::InstallLoader(ResourceStore& store) { store.SetLoader<Sprite>(&Sprite::Read); }

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  ResourceStore& store = ResourceStore::Get();
  // A loader that is already registered is kept.
  if (!store.HasLoader<Sprite>()) InstallLoader(store);
  if (auto sprite = store.Load<Sprite>(path)) return sprite;
  Log::Once("sprite-missing:" + path, "Sprite '" + path + "' could not be loaded; showing the placeholder");
  return Placeholder();
}

std::shared_ptr<Sprite> Sprite::Read(ResourceStore& store, const std::string& path) {
  const auto png = store.Resolve(path, {".png"});
  auto texture = png ? RenderAssets::DecodeFile(*png) : nullptr;
  if (!texture) return nullptr;
  texture->wrap = TextureWrap::Clamp;
  auto sprite = Create(std::move(texture), path);
  if (store.Resolve(path, {".json"}))
    if (const auto text = store.ReadText(path, {".json"})) sprite->ReadSidecar(*text, path);
  return sprite;
}

void Sprite::ReadSidecar(const std::string& text, const std::string& path) {
  // Parsing without exceptions turns malformed text into a discarded value, which is not an object
  // either, so the check below catches both cases.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    Problem(path, "sidecar that is not a JSON object");
    return;
  }
  const Vec2 textureSize(texture->width(), texture->height());
  float v[4];
  if (j.contains("rect")) {
    // ReadVec comes first so that v is not examined unless four numbers were read. A rejected rect
    // leaves the whole texture showing.
    const bool inside = ReadVec(j, "rect", v, 4) && v[0] >= 0 && v[1] >= 0 && v[2] > 0 && v[3] > 0 &&
                        v[0] + v[2] <= textureSize.x && v[1] + v[3] <= textureSize.y;
    if (inside)
      rect = {v[0], v[1], v[2], v[3]};
    else
      Problem(path, "rect outside the texture");
  }
  if (j.contains("border")) {
    // Measured against the rect settled above, so the order of the two blocks matters. With a rect
    // 40 wide, left 24 and right 20 are refused, since 44 exceeds 40.
    const bool fits = ReadVec(j, "border", v, 4) && std::min({v[0], v[1], v[2], v[3]}) >= 0 &&
                      v[0] + v[2] <= rect.width && v[1] + v[3] <= rect.height;
    if (fits)
      border = {v[0], v[1], v[2], v[3]};
    else
      Problem(path, "border that does not fit the sprite");
  }
  if (j.contains("pivot")) {
    if (ReadVec(j, "pivot", v, 2))
      pivot = {v[0], v[1]};
    else
      Problem(path, "pivot that is not two numbers");
  }
  if (j.contains("pixelsPerUnit")) {
    const nlohmann::json& density = j.at("pixelsPerUnit");
    // The type is tested first because get throws on a value that is not a number.
    if (density.is_number() && std::isfinite(density.get<double>()) && density.get<double>() > 0)
      pixelsPerUnit = density.get<float>();
    else
      Problem(path, "pixelsPerUnit that is not a positive number");
  }
}

Rect Sprite::uvRect() const {
  const float w = std::max(1, texture->width()), h = std::max(1, texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

// A 64-pixel side at 200 pixels per unit gives 64 * 100 / 200 = 32 canvas units.
Vec2 Sprite::nativeSize() const { return rect.size() * (kReferencePixelsPerUnit / pixelsPerUnit); }

Vec4 Sprite::borderUnits() const { return border * (kReferencePixelsPerUnit / pixelsPerUnit); }

float Sprite::AlphaAt(const Vec2& uv) const {
  const holm::Image& image = texture->image();
  if (image.empty()) return 1;
  const int x = std::clamp(static_cast<int>(uv.x * image.width()), 0, image.width() - 1);
  // Texture coordinates count from the bottom and image rows from the top. In an image 4 pixels
  // high, uv.y = 1 gives 4, is clamped to 3 and reads row 4 - 1 - 3 = 0.
  const int yFromBottom = std::clamp(static_cast<int>(uv.y * image.height()), 0, image.height() - 1);
  return image.At(x, image.height() - 1 - yFromBottom)[3] / 255.f;
}

}  // namespace holm::ui

namespace holm {
bool FieldCodec<std::shared_ptr<ui::Sprite>>::Read(const nlohmann::json& j, std::shared_ptr<ui::Sprite>& out,
                                                   const FieldContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  out = ui::Sprite::Load(j.get<std::string>());
  // Load falls back to the placeholder, so out can be dereferenced here. The field still counts as
  // read and keeps the placeholder.
  if (out->placeholder) ctx.Problem("sprite '" + j.get<std::string>() + "' is missing");
  return true;
}
}  // namespace holm
