/*
 * Turns pointer state into down, exit, up and click calls on UI components. Each delivery
 * hit-tests the pointers against the canvases, and an entry in presses_ ties a pointer id to the
 * element it went down on. Later calls therefore go to the pressed element, not to whatever lies
 * under the pointer by then. The constructor also gives replays a way to find an element's centre.
 */
#include "platform/ui/UiPointers.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace platform {
namespace {

/// Layout and looks only: such components do not receive pointers for their object.
bool IsUiPart(const Component* c) {
  return dynamic_cast<const RectTransform*>(c) || dynamic_cast<const Graphic*>(c) ||
         dynamic_cast<const CanvasGroup*>(c) || dynamic_cast<const Canvas*>(c) ||
         dynamic_cast<const CanvasScaler*>(c) || dynamic_cast<const GridLayoutGroup*>(c) ||
         dynamic_cast<const UiTween*>(c);
}

bool HasBehaviour(const GameObject& o) {
  for (int i = 0; i < o.componentCount(); ++i) {
    const Component* c = o.GetComponentAt(i);
    if (!c->destroyed() && !IsUiPart(c)) return true;
  }
  return false;
}

// Climbs only while the objects have a RectTransform. If none of them has a behaviour, the hit
// itself is returned, so the press still counts as taken by the UI.
GameObject* Receiver(GameObject* hit) {
  for (GameObject* o = hit; o && o->GetComponent<RectTransform>(); o = o->parent())
    if (HasBehaviour(*o)) return o;
  return hit;
}

// A handler may destroy the element or change its components, hence the Ref and the fresh bounds
// check on each step. The count taken up front keeps components appended by a handler out of this
// round.
template <class F>
void Send(GameObject* element, F&& call) {
  if (!element) return;
  Ref<GameObject> alive(element);
  int count = element->componentCount();
  for (int i = 0; i < count && alive && i < element->componentCount(); ++i) {
    Component* c = element->GetComponentAt(i);
    if (c->isActiveAndEnabled()) call(*c);
  }
}

} // namespace

UiPointers::UiPointers(Runtime& runtime) : runtime_(runtime) {
  // Replays tap UI elements by name at the centre of where they are on screen.
  ReplayRunner::SetElementLocator([](GameObject& element, Vec2& centre) {
    auto* rt = element.GetComponent<RectTransform>();
    if (!rt || !element.activeInHierarchy()) return false;
    Rect r = rt->GetScreenRect();
    if (r.width <= 0 || r.height <= 0) return false;
    centre = r.center();
    return true;
  });
}

GameObject* UiPointers::ElementAt(Vec2 screen) {
  // Walks the roots from last to first, so the last one wins where canvases overlap. Each is laid
  // out before its raycast, so the test sees current rectangles.
  std::vector<Canvas*> top = Canvas::roots();
  for (auto it = top.rbegin(); it != top.rend(); ++it) {
    (*it)->Layout();
    if (GameObject* hit = (*it)->Raycast(screen)) return Receiver(hit);
  }
  return nullptr;
}

void UiPointers::DeliverPointers() {
  Input* input = runtime_.GetService<Input>();
  if (!input) return;
  for (Pointer& p : input->mutablePointers()) Handle(p);
  // Forgets presses whose pointer is no longer listed. Their elements get no up or click.
  std::erase_if(presses_, [&](const auto& entry) {
    for (const Pointer& p : input->mutablePointers())
      if (p.id == entry.first) return false;
    return true;
  });
}

void UiPointers::Handle(Pointer& p) {
  // A press the host's screen took (an ad over the game) never reaches the UI below it.
  if (p.wentDown && p.takenByUI) return;
  if (p.wentDown) {
    presses_.erase(p.id);
    if (GameObject* element = ElementAt(p.position)) {
      presses_[p.id] = {Ref<GameObject>(element), p.position, true};
      PointerEventData e{p.id, p.position, p.position, element};
      Send(element, [&](Component& c) { c.OnPointerDown(e); });
    }
  }
  // Looked up afresh: this also finds presses begun on earlier deliveries, and nothing when a down
  // handler led to the map being cleared.
  auto it = presses_.find(p.id);
  if (it == presses_.end()) return;
  p.takenByUI = true;
  Press& press = it->second;
  GameObject* element = press.element.Get();
  // The element died while held. The pointer stays taken until it goes up, so the rest of the
  // gesture does not fall through to what lies below.
  if (!element) {
    if (p.wentUp) presses_.erase(it);
    return;
  }
  PointerEventData e{p.id, p.position, press.pressPosition, element};
  bool over = ElementAt(p.position) == element;
  // Exit is sent once per press, as `inside` is not set back. The click depends on `over` alone,
  // so a pointer that left and came back still clicks.
  if (press.inside && !over) {
    press.inside = false;
    Send(element, [&](Component& c) { c.OnPointerExit(e); });
  }
  if (!p.wentUp) return;
  presses_.erase(it);
  Send(element, [&](Component& c) { c.OnPointerUp(e); });
  if (over) Send(element, [&](Component& c) { c.OnPointerClick(e); });
}

} // namespace platform
