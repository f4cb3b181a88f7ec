/*
 * Computes a UI element's rectangle from its parent's size and keeps the object's local position
 * in step with it. Sizes are pulled on demand by recursing up the parents and are not cached.
 * Positions are pushed down by SyncChain, which starts at the top of the tree so that each Sync
 * reads a parent already placed. ScreenRect only transforms what is there, so it is as current as
 * the last sync.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"

namespace platform {

const TypeInfo& RectTransform::StaticType() {
  static const TypeInfo info =
      TypeBuilder<RectTransform>("RectTransform", &Component::StaticType())
          .Field<&RectTransform::anchorMin>("anchorMin")
          .Field<&RectTransform::anchorMax>("anchorMax")
          .Field<&RectTransform::pivot>("pivot")
          .Field<&RectTransform::anchoredPosition>("anchoredPosition")
          .Field<&RectTransform::sizeDelta>("sizeDelta")
          .Build();
  return info;
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject()->parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  RectTransform* parent = parentRect();
  Vec2 span = parent ? parent->rect().size() : Vec2{};
  // Anchors 0 and 1 in an 800 wide parent with sizeDelta.x -20 give 800 * 1 - 20 = 780. With equal
  // anchors the span drops out and sizeDelta is the size itself.
  Vec2 size{span.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, span.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
  Vec2 now = rect().size();
  sizeDelta += size - now;
}

Vec2 RectTransform::AnchorReference() const {
  Rect p = parentRect()->rect();
  Vec2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  return {p.x + p.width * a.x, p.y + p.height * a.y};
}

void RectTransform::Sync() {
  if (!parentRect()) return; // the top of the tree is placed by its canvas
  Vec2 anchor = AnchorReference();
  Vec3 local = gameObject()->localPosition();
  // A local position unlike the last one written was moved by other code, so the move is taken
  // into anchoredPosition before it would be overwritten. The first sync skips this, as written_
  // holds nothing yet.
  if (synced_ && local.xy() != written_) anchoredPosition = local.xy() - anchor;
  written_ = anchor + anchoredPosition;
  synced_ = true;
  // Written only when it moves: a write marks the tree as moved for the renderer every frame.
  if (local.xy() != written_) gameObject()->SetLocalPosition({written_.x, written_.y, local.z});
}

void RectTransform::SyncChain() {
  RectTransform* parent = parentRect();
  if (!parent) {
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) canvas->FitToScreen();
    return;
  }
  parent->SyncChain();
  // The parent's grid gets its turn before Sync, so that anything it changes on this element goes
  // into the position written next.
  if (auto* grid = parent->gameObject()->GetComponent<GridLayoutGroup>()) grid->Arrange();
  Sync();
}

Rect RectTransform::GetScreenRect() {
  SyncChain();
  return ScreenRect();
}

Rect RectTransform::ScreenRect() const {
  Rect r = rect();
  Vec3 a = gameObject()->TransformPoint({r.x, r.y, 0});
  Vec3 b = gameObject()->TransformPoint({r.xMax(), r.yMax(), 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

} // namespace platform
