/*
 * Arranges the active children of an object in a grid by writing their anchors, sizes and
 * positions. `Arrange` collects the cells, settles the number of columns and rows, aligns the
 * whole block in the parent's rectangle and then places each cell. It reads the parent's
 * rectangle, so that must be current before the call, and the children need a sync afterwards, as
 * the canvas layout does.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace platform {

const TypeInfo& GridLayoutGroup::StaticType() {
  static const TypeInfo info =
      TypeBuilder<GridLayoutGroup>("GridLayoutGroup", &Component::StaticType())
          .Field<&GridLayoutGroup::cellSize>("cellSize")
          .Field<&GridLayoutGroup::spacing>("spacing")
          .Field<&GridLayoutGroup::constraint>("constraint")
          .Field<&GridLayoutGroup::constraintCount>("constraintCount")
          .Field<&GridLayoutGroup::childAlignment>("childAlignment")
          .Build();
  return info;
}

void GridLayoutGroup::Arrange() {
  auto* own = GetComponent<RectTransform>();
  if (!own || !enabled()) return;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->GetChild(i);
    if (auto* rt = child->GetComponent<RectTransform>(); rt && child->activeSelf()) cells.push_back(rt);
  }
  if (cells.empty()) return;
  Rect area = own->rect();
  int n = static_cast<int>(cells.size());
  // At least 1, as it divides below.
  int count = std::max(1, constraintCount);
  int columns = 1;
  // A fixed row count rounds the columns up: 7 cells in 3 rows need 3 columns. The flexible case
  // adds one spacing to the width because the last column has no gap after it: width 320, cells of
  // 100 and gaps of 10 give 330 / 110 = 3.
  if (constraint == GridConstraint::FixedColumnCount) columns = count;
  else if (constraint == GridConstraint::FixedRowCount) columns = (n + count - 1) / count;
  else columns = std::max(1, static_cast<int>(std::floor((area.width + spacing.x) / (cellSize.x + spacing.x))));
  // No more columns than cells, so that empty columns do not widen the block and shift its
  // alignment.
  columns = std::min(columns, n);
  int rows = (n + columns - 1) / columns;
  Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  Vec2 a = AnchorFraction(childAlignment);
  float left = area.x + (area.width - block.x) * a.x;
  // Y grows upwards and `top` is the block's upper edge: a fraction of 1 puts it at the top of the
  // area, 0 rests the block on the bottom.
  float top = area.y + block.y + (area.height - block.y) * a.y;
  for (int i = 0; i < n; ++i) {
    RectTransform& cell = *cells[static_cast<size_t>(i)];
    float x = left + static_cast<float>(i % columns) * (cellSize.x + spacing.x);
    float y = top - static_cast<float>(i / columns) * (cellSize.y + spacing.y) - cellSize.y;
    // Anchored at the parent's upper-left corner, as a grid cell keeps no anchors of its own.
    cell.anchorMin = cell.anchorMax = {0, 1};
    cell.sizeDelta = cellSize;
    Vec2 pivotAt{x + cell.pivot.x * cellSize.x, y + cell.pivot.y * cellSize.y};
    // Measured from the upper-left anchor to the cell's pivot: the first 100 x 100 cell of a block
    // in that corner, with a central pivot, gets (50, -50).
    cell.anchoredPosition = pivotAt - Vec2{area.x, area.yMax()};
  }
}

} // namespace platform
