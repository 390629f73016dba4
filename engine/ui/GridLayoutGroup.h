#pragma once
// Lays its active children out in a grid of equal cells: cell size, spacing, padding, the corner
// the first cell goes in, which axis fills first, an optional fixed number of columns or rows, and
// where the block of cells sits when it is smaller than the rectangle. Children are placed
// (anchored top-left, sized to the cell) whenever their canvas lays out.
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace holm::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

inline constexpr std::array<EnumName<GridCorner>, 4> kGridCornerNames{{
    {"UpperLeft", GridCorner::UpperLeft},
    {"UpperRight", GridCorner::UpperRight},
    {"LowerLeft", GridCorner::LowerLeft},
    {"LowerRight", GridCorner::LowerRight},
}};
inline constexpr std::array<EnumName<GridAxis>, 2> kGridAxisNames{{
    {"Horizontal", GridAxis::Horizontal},
    {"Vertical", GridAxis::Vertical},
}};
inline constexpr std::array<EnumName<GridConstraint>, 3> kGridConstraintNames{{
    {"Flexible", GridConstraint::Flexible},
    {"FixedColumnCount", GridConstraint::FixedColumnCount},
    {"FixedRowCount", GridConstraint::FixedRowCount},
}};

}  // namespace holm::ui

namespace holm {
template <>
struct FieldCodec<ui::GridCorner> : ui::NamedEnumCodec<ui::GridCorner, ui::kGridCornerNames> {};
template <>
struct FieldCodec<ui::GridAxis> : ui::NamedEnumCodec<ui::GridAxis, ui::kGridAxisNames> {};
template <>
struct FieldCodec<ui::GridConstraint> : ui::NamedEnumCodec<ui::GridConstraint, ui::kGridConstraintNames> {};
}  // namespace holm

namespace holm::ui {

class RectTransform;

class GridLayoutGroup : public CanvasElement {
 public:
  RectOffset padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  static void Describe(ComponentTypeBuilder<GridLayoutGroup>& t);

  // Places the children now (the canvas calls it before laying out the children).
  void ApplyLayout();
  void Visit(CanvasWalk&) override { ApplyLayout(); }

 private:
  struct Counts {
    int columns = 1;
    int rows = 1;
  };
  Counts CellCounts(int children, const Vec2& size) const;
  float StartOffset(int axis, float requiredSpace, const Vec2& size) const;
  // `offset` runs right and down from the upper-left corner of the grid's rectangle.
  void PlaceCell(RectTransform& child, const Vec2& offset) const;

  // The children laid out, kept from frame to frame for its storage.
  std::vector<RectTransform*> _cells;
};

}  // namespace holm::ui
