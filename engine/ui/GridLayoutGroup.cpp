/*
 * Computes a grid from the rectangle's size and the number of active children, then writes
 * anchors, size and position into each child. ApplyLayout() gathers the children, CellCounts()
 * proposes columns and rows, StartOffset() positions the whole block, and PlaceCell() converts
 * each offset into the child's own coordinates.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace holm::ui {

void GridLayoutGroup::Describe(ComponentTypeBuilder<GridLayoutGroup>& t) {
  t.Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

GridLayoutGroup::Counts GridLayoutGroup::CellCounts(int children, const Vec2& size) const {
  const int fixed = std::max(1, constraintCount);
  // n cells need only n - 1 gaps, so one spacing is added to the space before dividing. With cells
  // of 100, spacing 10 and a space of 320, 330 / 110 gives 3; the small addend keeps rounding from
  // making it 2. A step of zero or less puts all children on one line.
  const auto fitting = [&](int axis, float space) {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0) return std::max(1, children);
    return std::max(1, static_cast<int>(std::floor((space + spacing[axis] + 0.001f) / step)));
  };
  const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return {fixed, ceilDiv(children, fixed)};
    case GridConstraint::FixedRowCount:
      return {ceilDiv(children, fixed), fixed};
    case GridConstraint::Flexible:
      break;
  }
  return {fitting(0, size.x - padding.horizontal()), fitting(1, size.y - padding.vertical())};
}

// In a width of 400 with padding 10 on both sides and 320 of cells, the surplus is 60; an
// alignment of 0.5 starts the block at 10 + 30 = 40. A block too large has a negative surplus.
float GridLayoutGroup::StartOffset(int axis, float requiredSpace, const Vec2& size) const {
  const float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float surplus = size[axis] - required;
  const float alignment = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
  return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

void GridLayoutGroup::PlaceCell(RectTransform& child, const Vec2& offset) const {
  const Vec2 corner(0, 1);
  if (child.anchorMin() != corner) child.SetAnchorMin(corner);
  if (child.anchorMax() != corner) child.SetAnchorMax(corner);
  if (child.sizeDelta() != cellSize) child.SetSizeDelta(cellSize);
  const Vec2 pivot = child.pivot();
  // Anchored positions run upwards from the top-left anchor, hence the negated y. A 100 by 100
  // cell at offset (110, 0) with a centred pivot lands at (160, -50).
  const Vec2 wanted(offset.x + cellSize.x * pivot.x, -offset.y - cellSize.y * (1 - pivot.y));
  if (child.anchoredPosition() != wanted) child.SetAnchoredPosition(wanted);
}

void GridLayoutGroup::ApplyLayout() {
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own) return;
  _cells.clear();
  for (Transform* child : transform().children())
    if (child->gameObject().activeSelf())
      if (auto* rt = child->gameObject().GetComponent<RectTransform>()) _cells.push_back(rt);
  if (_cells.empty()) return;

  const int count = static_cast<int>(_cells.size());
  const Vec2 size = own->rect().size();
  const Counts counts = CellCounts(count, size);
  const bool horizontal = startAxis == GridAxis::Horizontal;
  const int perMainAxis = std::max(1, horizontal ? counts.columns : counts.rows);
  const int mainLines = (count + perMainAxis - 1) / perMainAxis;
  // The counts are cut to what the children fill, so alignment measures the real block. Five
  // children in four fixed columns, filled vertically, make two rows and therefore only three
  // columns.
  const int columns =
      horizontal ? std::clamp(counts.columns, 1, count) : std::clamp(counts.columns, 1, std::max(1, mainLines));
  const int rows = horizontal ? std::clamp(counts.rows, 1, std::max(1, mainLines)) : std::clamp(counts.rows, 1, count);

  const Vec2 required(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  const Vec2 start(StartOffset(0, required.x, size), StartOffset(1, required.y, size));
  // The enum order matters: odd values mirror columns, values from 2 up mirror rows.
  const int corner = static_cast<int>(startCorner);
  for (int i = 0; i < count; ++i) {
    int column = horizontal ? i % perMainAxis : i / perMainAxis;
    int row = horizontal ? i / perMainAxis : i % perMainAxis;
    if (corner % 2 == 1) column = columns - 1 - column;
    if (corner / 2 == 1) row = rows - 1 - row;
    PlaceCell(*_cells[i], start + (cellSize + spacing) * Vec2(column, row));
  }
}

}  // namespace holm::ui
