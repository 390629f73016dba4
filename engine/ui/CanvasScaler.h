#pragma once
// How many screen pixels one canvas unit takes: constant, or scaled so the reference resolution
// fits the screen (matching its width, its height, or a blend of both in log space).
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/NamedEnumCodec.h"

namespace holm::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

inline constexpr std::array<EnumName<ScaleMode>, 2> kScaleModeNames{{
    {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
    {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
}};

}  // namespace holm::ui

namespace holm {
template <>
struct FieldCodec<ui::ScaleMode> : ui::NamedEnumCodec<ui::ScaleMode, ui::kScaleModeNames> {};
}  // namespace holm

namespace holm::ui {

class CanvasScaler : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;
  // Pixels per unit with ConstantPixelSize.
  float scaleFactor = 1;

  static void Describe(ComponentTypeBuilder<CanvasScaler>& t);

  // Pixels per canvas unit on a screen of `screen` pixels (never zero or negative).
  float ScaleFor(const Vec2& screen) const;

  // The reference resolution stretched along one axis to the screen's aspect, so that the whole
  // reference area stays visible: 1280 × 720 on 2340 × 1080 gives 1560 × 720, on 4:3 1280 × 960.
  static Vec2 WidenedResolution(const Vec2& reference, const Vec2& screen);
};

}  // namespace holm::ui
