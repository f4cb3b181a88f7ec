#include "platform/input/WorldPointers.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/object/Component.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

/// Calls `hook` on every enabled component of `object`; components may destroy each other meanwhile.
template <class F>
void Notify(GameObject& object, F hook) {
  std::vector<Ref<Component>> targets;
  for (int i = 0; i < object.componentCount(); ++i) targets.emplace_back(object.GetComponentAt(i));
  for (auto& ref : targets)
    if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) hook(*c);
}

} // namespace

void WorldPointers::DeliverPointers() {
  // Copied: a notified component may inject input or change the pointer list.
  std::vector<Pointer> pointers = Input::pointers();
  for (const Pointer& p : pointers) {
    // Lifted and pressed again within the frame: the earlier press ends first.
    if (p.wentUp && p.held) Release(p.id);
    if (p.wentDown) Press(p);
    if (p.wentUp && !p.held) Release(p.id);
  }
}

void WorldPointers::Press(const Pointer& p) {
  if (p.takenByUI) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  Vec3 world = camera->ScreenToWorldPoint(Vec3{p.position.x, p.position.y, 0});
  Collider2D* hit = Physics2D::OverlapPoint(world.xy());
  if (!hit || !hit->gameObject()) return;
  GameObject* object = hit->gameObject();
  pressed_[p.id] = Ref<GameObject>(object);
  Notify(*object, [](Component& c) { c.OnMouseDown(); });
}

void WorldPointers::Release(int id) {
  auto it = pressed_.find(id);
  if (it == pressed_.end()) return;
  Ref<GameObject> object = it->second;
  pressed_.erase(it);
  if (object) Notify(*object, [](Component& c) { c.OnMouseUp(); });
}

} // namespace platform
