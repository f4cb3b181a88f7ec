/*
 * Files drawables under the world cells their bounds touch and lists those near an area. Insert
 * and Erase keep the records and the cell lists in step through Unfile, while bounds spanning too
 * many cells go to a separate list that Near reads on each query.
 */
#include "platform/render/DrawableGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

DrawableGrid::Cells DrawableGrid::CellsOf(const Rect& r) {
  // Floor keeps negatives in their own cell: -1 / 8 gives -1, not 0. The clamp keeps the cast, and
  // the differences between cells, within int.
  auto cell = [](float v) { return static_cast<int>(std::clamp(std::floor(v / kCell), -1e9f, 1e9f)); };
  return {cell(r.x), cell(r.y), cell(r.xMax()), cell(r.yMax())};
}

void DrawableGrid::Insert(Drawable& d, const Rect& bounds) {
  if (auto it = filed_.find(&d); it != filed_.end()) {
    if (it->second.bounds == bounds) return;
    Unfile(it->second);
    filed_.erase(it);
  }
  Cells c = CellsOf(bounds);
  Filed& f = filed_[&d] = {&d, bounds, c};
  if (static_cast<std::int64_t>(c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMaxCells) {
    // An x0 above x1 marks the record as having no cells; Unfile then looks in `everywhere_`
    // instead.
    f.cells = {1, 1, 0, 0}; // none
    everywhere_.push_back(&d);
    return;
  }
  for (int x = c.x0; x <= c.x1; ++x)
    for (int y = c.y0; y <= c.y1; ++y) cells_[Key(x, y)].push_back(&d);
}

void DrawableGrid::Unfile(const Filed& f) {
  if (f.cells.x0 > f.cells.x1) std::erase(everywhere_, f.drawable);
  for (int x = f.cells.x0; x <= f.cells.x1; ++x)
    for (int y = f.cells.y0; y <= f.cells.y1; ++y) {
      auto it = cells_.find(Key(x, y));
      if (it == cells_.end()) continue;
      std::erase(it->second, f.drawable);
      if (it->second.empty()) cells_.erase(it);
    }
}

void DrawableGrid::Erase(Drawable& d) {
  auto it = filed_.find(&d);
  if (it == filed_.end()) return;
  Unfile(it->second);
  filed_.erase(it);
}

void DrawableGrid::Near(const Rect& area, std::vector<Drawable*>& out) {
  ++query_;
  auto take = [&](Filed& f) {
    // A drawable lying in several cells is met several times, but only the first meeting in this
    // query lists it.
    if (f.seen == query_) return;
    f.seen = query_;
    out.push_back(f.drawable);
  };
  for (Drawable* d : everywhere_) take(filed_.at(d));
  Cells c = CellsOf(area);
  // For a very wide area every record is listed, even those outside it, rather than walking the
  // cells.
  if (static_cast<std::int64_t>(c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMaxCells) {
    for (auto& [d, f] : filed_) take(f);
    return;
  }
  for (int x = c.x0; x <= c.x1; ++x)
    for (int y = c.y0; y <= c.y1; ++y)
      if (auto it = cells_.find(Key(x, y)); it != cells_.end())
        for (Drawable* d : it->second) take(filed_.at(d));
}

} // namespace platform
