/*
 * Lays out, draws and hit-tests trees of UI objects, one tree per root canvas. Enabling a canvas
 * that has no other canvas above it puts it in the root list and hands it to the renderer as an
 * overlay; disabling undoes both. `DrawOverlay` runs the layout and then draws, while `Raycast`
 * does no layout itself. The three tree walks all skip inactive objects, except when art is baked.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Not owned: a canvas enters in `OnEnable` and must leave in `OnDisable`, or its pointer would
// dangle.
std::vector<Canvas*> gRoots;

void LayoutTree(GameObject& o) {
  if (!o.activeSelf()) return;
  // Goes from parent to child: the grid writes its children's anchors and sizes first, then each
  // child is synced, and only then are its own children visited, so a nested grid reads a
  // rectangle that is already up to date.
  if (auto* grid = o.GetComponent<GridLayoutGroup>()) grid->Arrange();
  for (int i = 0; i < o.childCount(); ++i) {
    GameObject& child = *o.GetChild(i);
    if (auto* rt = child.GetComponent<RectTransform>()) rt->Sync();
    LayoutTree(child);
  }
}

/// `hiddenToo`: inactive objects as well (only to bake their art).
void DrawTree(GameObject& o, Painter& painter, float alpha, bool hiddenToo = false) {
  if (!o.activeSelf() && !hiddenToo) return;
  // `alpha` is passed by value, so groups multiply down a branch and leave siblings alone: 0.5
  // inside 0.5 draws at 0.25.
  if (auto* group = o.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  // Hidden panels that fade in are baked ahead too.
  if (alpha <= 0 && !painter.bakeOnly()) return;
  // An object draws before its children, which therefore appear on top of it.
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled()) g->DrawGraphic(painter, alpha);
  for (int i = 0; i < o.childCount(); ++i) DrawTree(*o.GetChild(i), painter, alpha, hiddenToo);
}

GameObject* HitTree(GameObject& o, Vec2 screen) {
  if (!o.activeSelf()) return nullptr;
  if (auto* group = o.GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) return nullptr;
  // The reverse of the drawing order, last child first and children before their parent, so the
  // first hit is the topmost one. Alpha is not looked at: a fully faded group still takes pointers
  // unless `blocksRaycasts` is off.
  for (int i = o.childCount() - 1; i >= 0; --i)
    if (GameObject* hit = HitTree(*o.GetChild(i), screen)) return hit;
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget && g->HitTest(screen)) return &o;
  return nullptr;
}

} // namespace

const TypeInfo& Canvas::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Canvas>("Canvas", &Component::StaticType()).Field<&Canvas::sortingOrder>("sortingOrder").Build();
  return info;
}

const std::vector<Canvas*>& Canvas::roots() { return gRoots; }

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  GameObject* parent = gameObject()->parent();
  // The outer canvas reaches this one in its own tree walk; listing it as well would draw it
  // twice.
  if (parent && parent->GetComponentInParent<Canvas>()) return; // part of an outer canvas
  gRoots.push_back(this);
  // Stable, so canvases of equal order stay in the order in which they were enabled.
  std::stable_sort(gRoots.begin(), gRoots.end(), [](Canvas* a, Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  if (Renderer* r = Renderer::Find()) r->Add(static_cast<Overlay&>(*this));
}

void Canvas::OnDisable() {
  // A nested canvas was never listed, so there is nothing to take back from the renderer.
  if (std::find(gRoots.begin(), gRoots.end(), this) == gRoots.end()) return;
  std::erase(gRoots, this);
  if (Renderer* r = Renderer::Find()) r->Remove(static_cast<Overlay&>(*this));
}

float Canvas::scaleFactor() const {
  auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::FitToScreen() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  float s = scaleFactor();
  Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {};
  // Divided by the scale that the object gets below, so the canvas covers the screen exactly: at
  // scale 2 a 2668 x 1500 screen gives a size of 1334 x 750 units.
  rt->sizeDelta = screen / s;
  GameObject& o = *gameObject();
  // The pivot is central, so the object sits at the middle of the screen.
  Vec3 scale{s, s, 1}, at{screen.x / 2, screen.y / 2, 0};
  // Placed again only when the screen changed: a write marks the whole interface as moved.
  if (o.lossyScale() == scale && o.position() == at && o.rotation() == Quat()) return;
  o.SetRotation(Quat());
  o.SetLossyScale(scale);
  o.SetPosition(at);
}

void Canvas::Layout() {
  FitToScreen();
  LayoutTree(*gameObject());
}

GameObject* Canvas::Raycast(Vec2 screen) { return HitTree(*gameObject(), screen); }

void Canvas::BakeArt(GameObject& root, Painter& painter) {
  // Does nothing with a painter that really draws, since the walk includes hidden objects.
  if (painter.bakeOnly()) DrawTree(root, painter, 1, true);
}

void Canvas::DrawOverlay(Painter& painter) {
  Layout();
  DrawTree(*gameObject(), painter, 1);
}

} // namespace platform
