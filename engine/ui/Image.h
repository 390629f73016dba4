#pragma once
// A sprite (or, without one, a plain rectangle) in the image's colour: stretched (simple), 9-sliced
// with fixed borders (sliced), or partly filled for gauges and timers (horizontal, vertical, or
// radial over 360 degrees from one of four sides, clockwise or not). Templates name the kind
// "imageType", as "type" names the component.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/NamedEnumCodec.h"
#include "engine/ui/Sprite.h"

namespace holm::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values per method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

inline constexpr std::array<EnumName<ImageType>, 3> kImageTypeNames{{
    {"Simple", ImageType::Simple},
    {"Sliced", ImageType::Sliced},
    {"Filled", ImageType::Filled},
}};
inline constexpr std::array<EnumName<FillMethod>, 3> kFillMethodNames{{
    {"Horizontal", FillMethod::Horizontal},
    {"Vertical", FillMethod::Vertical},
    {"Radial360", FillMethod::Radial360},
}};

}  // namespace holm::ui

namespace holm {
template <>
struct FieldCodec<ui::ImageType> : ui::NamedEnumCodec<ui::ImageType, ui::kImageTypeNames> {};
template <>
struct FieldCodec<ui::FillMethod> : ui::NamedEnumCodec<ui::FillMethod, ui::kFillMethodNames> {};
}  // namespace holm

namespace holm::ui {

class Image : public Graphic {
 public:
  static void Describe(ComponentTypeBuilder<Image>& t);

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  ImageType type() const { return _type; }
  void SetType(ImageType type);
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method);
  // 0..1.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  // An OriginHorizontal, OriginVertical or Origin360 value, by fill method.
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise);
  bool fillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fill);
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve);
  // Divides the sliced borders: 2 draws them half as wide.
  float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);
  // Pointers hit only where the sprite's alpha reaches this; 0 hits the whole rectangle.
  float alphaHitTestMinimumThreshold = 0;

  // Sizes the rectangle to the sprite's native size.
  void SetNativeSize();

  bool HitTest(const Vec2& localPoint) const override;

 protected:
  void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

 private:
  Rect DrawnRect(const Rect& rect) const;
  void AddSimple(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
  void AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
  void AddLinearFill(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
  void AddRadialFill(UiMesh& mesh, const Rect& rect, const Rect& uv) const;

  std::shared_ptr<Sprite> _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  float _pixelsPerUnitMultiplier = 1;
};

}  // namespace holm::ui
