#pragma once
// Where content sits in its rectangle: three rows (upper, middle, lower) of three columns.
#include "engine/ui/NamedEnumCodec.h"

namespace holm::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 upper, 0.5 middle, 1 lower: measured down from the top.
inline float VerticalFractionFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

inline constexpr std::array<EnumName<TextAnchor>, 9> kTextAnchorNames{{
    {"UpperLeft", TextAnchor::UpperLeft},
    {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter},
    {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},
    {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};

}  // namespace holm::ui

namespace holm {
template <>
struct FieldCodec<ui::TextAnchor> : ui::NamedEnumCodec<ui::TextAnchor, ui::kTextAnchorNames> {};
}  // namespace holm
