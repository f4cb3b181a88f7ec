/*
 * Owns the root objects and runs their creation, lookup and destruction. New objects are adopted
 * first and attached last, so components wake with parent and scene in place. Destroy only queues
 * handles; FlushDestroyed later tears the targets down and frees them.
 */
#include "platform/object/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/object/Component.h"
#include "platform/reflect/ObjectCopier.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// Frees the roots without calling TearDown; run TearDownAll first if components are to get
// OnDestroy.
Scene::~Scene() { roots_.clear(); }

void Scene::TearDownAll() {
  // All roots are torn down before any is freed, so a callback can still reach another root's
  // memory.
  for (auto& root : roots_) root->TearDown();
  roots_.clear();
  destroyQueue_.clear();
}

GameObject* Scene::CreateObject(std::string name) {
  GameObject* o = AdoptRoot(std::make_unique<GameObject>(std::move(name)));
  o->AttachToScene(this);
  return o;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  std::unique_ptr<GameObject> copy = ObjectCopier::Copy(original);
  Vec3 worldPos = original.position();
  Quat worldRot = original.rotation();
  GameObject* placed = parent ? parent->AdoptChild(std::move(copy)) : AdoptRoot(std::move(copy));
  if (parent && worldPositionStays) {
    placed->SetPosition(worldPos);
    placed->SetRotation(worldRot);
  }
  // Attached only after placement, so enable callbacks see the final position.
  placed->AttachToScene(this);
  return placed;
}

// The pending mark keeps an object from being queued twice. A component can be, but its second
// handle reads as null once the first has been handled.
void Scene::Destroy(Object* target) {
  if (!target || target->destroyed()) return;
  if (auto* o = dynamic_cast<GameObject*>(target)) {
    if (o->pendingDestroy()) return;
    o->MarkPendingDestroy();
  }
  destroyQueue_.push_back(Ref<Object>(target));
}

void Scene::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    // Swapping the queue out lets callbacks call Destroy during the loop; what they add is handled
    // by the next pass of the same flush.
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      Object* target = ref.Get();
      // The target may have gone with its parent earlier in the batch.
      if (!target) continue;
      if (auto* o = dynamic_cast<GameObject*>(target)) {
        o->TearDown();
        // The object and its subtree are freed when this local goes out of scope.
        std::unique_ptr<GameObject> owned = o->parent() ? o->parent()->ReleaseChild(o) : ReleaseRoot(o);
        continue;
      }
      auto* c = static_cast<Component*>(target);
      c->Deactivate();
      if (c->awoken()) c->OnDestroy();
      c->MarkDestroyed();
      // Frees the component, so it must come last.
      c->gameObject()->RemoveComponent(c);
    }
  }
}

void Scene::Clear() {
  for (auto& root : roots_)
    if (!root->dontDestroyOnLoad()) root->TearDown();
  // Handles still queued for the freed objects read as null, and the next flush skips them.
  std::erase_if(roots_, [](const auto& r) { return !r->dontDestroyOnLoad(); });
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view head = nameOrPath.substr(0, slash);
    for (const auto& root : roots_) {
      if (root->name() != head || !root->activeSelf()) continue;
      GameObject* found = root->FindChild(nameOrPath.substr(slash + 1));
      // Checks the whole chain, since FindChild also passes through inactive objects.
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  struct Finder {
    std::string_view name;
    // Depth first, parent before children, skipping inactive subtrees whole.
    GameObject* Visit(GameObject* o) const {
      if (!o->activeSelf() || o->destroyed()) return nullptr;
      if (o->name() == name) return o;
      for (int i = 0; i < o->childCount(); ++i)
        if (GameObject* f = Visit(o->GetChild(i))) return f;
      return nullptr;
    }
  };
  for (const auto& root : roots_)
    if (GameObject* f = Finder{nameOrPath}.Visit(root.get())) return f;
  return nullptr;
}

GameObject* Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
  object->SetSceneRecursive(this);
  roots_.push_back(std::move(object));
  return roots_.back().get();
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

int Scene::RootIndex(const GameObject* object) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == object) return static_cast<int>(i);
  return -1;
}

void Scene::MoveRoot(const GameObject* object, int index) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return;
  auto owned = std::move(*it);
  roots_.erase(it);
  // Clamped to the list without the object, so any larger index puts it last.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, std::move(owned));
}

} // namespace platform
