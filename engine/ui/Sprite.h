#pragma once
// A picture for UI images: a texture, the part of it to show (pixels, origin bottom left), a pivot,
// 9-slice borders and its pixel density. Loaded by path ("Sprites_2/01_ingame/ingame_sign_parking")
// from a PNG with an optional sidecar JSON of the same name:
//   { "border": [left, bottom, right, top], "pivot": [0.5, 0.5], "pixelsPerUnit": 200,
//     "rect": [x, y, width, height] }
// At 100 pixels per unit one pixel is one canvas unit; sprites drawn at twice their size say 200.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Rect.h"

namespace holm::ui {

class Sprite {
 public:
  static constexpr float kReferencePixelsPerUnit = 100;

  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;
  Vec2 pivot{0.5f};
  // Pixels: left, bottom, right, top.
  Vec4 border{0};
  float pixelsPerUnit = kReferencePixelsPerUnit;
  // Stands in for a sprite that could not be loaded.
  bool placeholder = false;

  // The whole of `texture`.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const std::string& name = "");
  // Cached by the store. A missing or broken sprite gives the placeholder and one log line.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  // Loud magenta, so a missing picture is noticed.
  static std::shared_ptr<Sprite> Placeholder();
  static void InstallLoader(ResourceStore& store = ResourceStore::Get());

  // The sprite's part of the texture in texture coordinates (0..1, origin bottom left).
  Rect uvRect() const;
  // Canvas units at native size.
  Vec2 nativeSize() const;
  // Borders in canvas units at native size: left, bottom, right, top.
  Vec4 borderUnits() const;
  bool hasBorder() const { return border != Vec4(0); }
  // Alpha (0..1) at texture coordinates; 1 where the texture has no pixels in memory.
  float AlphaAt(const Vec2& uv) const;

 private:
  static std::shared_ptr<Sprite> Read(ResourceStore& store, const std::string& path);
  void ReadSidecar(const std::string& text, const std::string& path);
};

}  // namespace holm::ui

namespace holm {
// A sprite path in a template; null for JSON null.
template <>
struct FieldCodec<std::shared_ptr<ui::Sprite>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<ui::Sprite>& out, const FieldContext& ctx);
  static void Copy(const std::shared_ptr<ui::Sprite>& s, std::shared_ptr<ui::Sprite>& d, const CloneMap&) { d = s; }
};
}  // namespace holm
