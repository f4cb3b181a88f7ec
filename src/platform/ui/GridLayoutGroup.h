#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/reflect/EnumNames.h"
#include "platform/render/TextAnchor.h"

namespace platform {

/// What fixes the grid's shape.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridConstraint> {
  static constexpr EnumEntry entries[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
};

/// Places the active children in cells, row by row from the upper left.
class GridLayoutGroup : public Component {
  TF_COMPONENT(GridLayoutGroup)
public:
  Vec2 cellSize{100, 100};                              ///< every child's size
  Vec2 spacing;                                         ///< gaps between cells
  GridConstraint constraint = GridConstraint::Flexible; ///< Flexible: as many columns as fit
  int constraintCount = 2;                              ///< columns or rows when fixed
  TextAnchor childAlignment = TextAnchor::UpperLeft;    ///< where the block of cells sits

  /// Sets the children's anchors, sizes and positions.
  void Arrange();
};

} // namespace platform
