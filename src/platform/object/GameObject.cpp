/*
 * Keeps a tree of owned objects whose world placement is computed on demand by walking up the
 * parents, with no world value stored. The transform setters and parent changes go through
 * TouchTransform, which renews the version and lists the object for TakeMoved. Ownership passes as
 * a unique_ptr through ReleaseChild and AdoptChild, which run no enable or disable;
 * PropagateActive delivers those afterwards, for objects in a scene. TearDown ends an object's
 * life while its memory stays with the owner, who frees it later.
 */
#include "platform/object/GameObject.h"

#include <algorithm>
#include <atomic>

#include "platform/object/Component.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/RoutineRunner.h"

namespace platform {

GameObject::GameObject(std::string name) {
  SetName(std::move(name));
  TouchTransform();
}

namespace {
std::vector<GameObject*>& Moved() {
  static auto* moved = new std::vector<GameObject*>; // outlives every object, static ones too
  return *moved;
}
} // namespace

GameObject::~GameObject() {
  // Children and components go first so that no handle to them outlives this object.
  children_.clear();
  components_.clear();
  if (movedIndex_ < 0) return;
  // Swapped out in place: a level's objects go at once, and each would search the list.
  std::vector<GameObject*>& moved = Moved();
  // With four entries and this object at 1, entry 3 moves to slot 1, learns its new index, and the
  // last slot is dropped. If this object is itself the last entry, both assignments change nothing
  // and only the pop matters.
  moved[static_cast<size_t>(movedIndex_)] = moved.back();
  moved[static_cast<size_t>(movedIndex_)]->movedIndex_ = movedIndex_;
  moved.pop_back();
}

std::vector<GameObject*> GameObject::TakeMoved() {
  std::vector<GameObject*> taken;
  taken.swap(Moved());
  // Only the topmost of each moved family: the subtree of a moved object moved with it.
  auto underMoved = [](const GameObject* o) {
    for (const GameObject* p = o->parent_; p; p = p->parent_)
      if (p->movedIndex_ >= 0) return true;
    return false;
  };
  std::vector<GameObject*> tops;
  for (GameObject* o : taken)
    if (!underMoved(o)) tops.push_back(o);
  // Indexes are reset only after the filtering, because underMoved reads those of the parents. At
  // -1, the next TouchTransform lists the object again.
  for (GameObject* o : taken) o->movedIndex_ = -1;
  return tops;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

// Compares the effective state before and after the flag changes: under an inactive parent both
// are false, so the flag is stored and no component is notified.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (scene_ && was != now) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
  if (!nowActive && Runtime::HasCurrent()) Runtime::Current().routines().StopOwnedBy(*this);
  // Indexing with the size reread on each pass keeps the loop valid if a callback appends a
  // component; an iterator could dangle.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed()) continue;
    if (nowActive) c->Activate();
    else c->Deactivate();
  }
  // A child switched off by its own flag is inactive before and after, so its whole subtree is
  // skipped.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->PropagateActive(nowActive);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf also counts the object itself, so this refuses both self-parenting and a cycle that
  // would make the upward walks endless.
  if (newParent && newParent->IsChildOf(this)) return;
  if (!parent_ && !scene_) return;
  // World values must be read before the release, since they are derived from the old parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool was = activeInHierarchy();
  Scene* scene = scene_;
  std::unique_ptr<GameObject> self = parent_ ? parent_->ReleaseChild(this) : scene->ReleaseRoot(this);
  if (newParent) newParent->AdoptChild(std::move(self));
  else scene->AdoptRoot(std::move(self));
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    SetLossyScale(worldScale);
  }
  // Moving between two parents of equal activity notifies nobody; only a real change of the
  // effective state does.
  bool now = activeInHierarchy();
  if (scene_ && was != now) PropagateActive(now);
}

// Consumes one path segment per pass: "a/b" looks for "a" here, then "b" below it. The first live
// child with the name is followed without trying later namesakes, and an empty path yields this
// object.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name() == head && !child->destroyed()) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<GameObject*>(current);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return scene_ ? scene_->RootIndex(this) : 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) {
    if (scene_) scene_->MoveRoot(this, index);
    return;
  }
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
  auto self = std::move(*it);
  list.erase(it);
  // Clamped after the removal, so the index counts among the remaining siblings: in A, B, C,
  // moving A to 2 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

std::string GameObject::PathFrom(const GameObject* root) const {
  std::string path;
  for (const GameObject* o = this; o && o != root; o = o->parent_)
    path = path.empty() ? o->name() : o->name() + "/" + path;
  return path;
}

// Versions start at 1, above the initial 0 of the field. An object already listed gets a new
// version but no second entry, which keeps movedIndex_ its one position in the list.
void GameObject::TouchTransform() {
  static std::atomic<std::uint64_t> counter{0};
  transformVersion_ = counter.fetch_add(1, std::memory_order_relaxed) + 1;
  if (movedIndex_ >= 0) return;
  movedIndex_ = static_cast<int>(Moved().size());
  Moved().push_back(this);
}

// The given angles are stored as they are, so 370 reads back as 370; SetLocalRotation derives them
// from the quaternion instead.
void GameObject::SetLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  localRotation_ = Quat::FromEuler(degrees);
  TouchTransform();
}

void GameObject::SetLocalRotation(Quat q) {
  localRotation_ = q;
  localEuler_ = q.ToEuler();
  TouchTransform();
}

Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  TouchTransform();
}

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Cancels the parent's rotation first: a world turn of 90 under a parent turned 30 about the same
// axis becomes a local 60.
void GameObject::SetRotation(Quat world) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world); }

Vec3 GameObject::lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

void GameObject::SetLossyScale(Vec3 world) {
  TouchTransform();
  if (!parent_) {
    localScale_ = world;
    return;
  }
  Vec3 p = parent_->lossyScale();
  // A parent scale of 6 and a world scale of 3 give a local 0.5. On an axis where the parent's
  // scale is zero no quotient exists, and the world value is stored unchanged.
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  localScale_ = {div(world.x, p.x), div(world.y, p.y), div(world.z, p.z)};
}

// Scales, then rotates, then translates; InverseTransformPoint undoes these in reverse order.
// Unrotated at x 10 with scale 2, local x 1 lands at 12.
Vec3 GameObject::TransformPoint(Vec3 local) const {
  return position() + rotation().Rotate(Vec3::Scale(lossyScale(), local));
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  Vec3 v = rotation().Inverse().Rotate(world - position());
  Vec3 s = lossyScale();
  // An axis scaled to zero has lost its coordinate, so it maps back to 0 rather than dividing by
  // zero.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  components_.push_back(type.create());
  Component* c = components_.back().get();
  // Bind comes before Activate so that the component knows its object when it becomes live. On an
  // inactive object or a template, activation waits for a later PropagateActive.
  c->Bind(this);
  if (scene_ && activeInHierarchy()) c->Activate();
  return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (!c->destroyed() && c->Type().IsA(type)) return c.get();
  return nullptr;
}

void GameObject::RemoveComponent(Component* component) {
  std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->TouchTransform();
  child->SetSceneRecursive(scene_);
  children_.push_back(std::move(child));
  return children_.back().get();
}

// Hands ownership to the caller, or null if the object is not a child here. The scene pointer is
// left as it was until the next adoption sets it.
std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  owned->TouchTransform();
  return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Call it once the object has its parent, because the activity check walks up the parents. An
// inactive subtree only receives the scene pointer.
void GameObject::AttachToScene(Scene* scene) {
  SetSceneRecursive(scene);
  if (activeInHierarchy()) PropagateActive(true);
}

// Disable runs first, then this object's OnDestroy calls, then the children. Handles to its
// components and itself are cleared last, so they still resolve during those callbacks. The
// destroyed check makes a repeated call do nothing.
void GameObject::TearDown() {
  if (destroyed()) return;
  if (scene_ && activeInHierarchy()) PropagateActive(false);
  for (auto& c : components_) {
    if (c->destroyed()) continue;
    if (c->awoken()) c->OnDestroy();
    if (Runtime::HasCurrent()) Runtime::Current().routines().StopStartedBy(*c);
  }
  for (auto& child : children_) child->TearDown();
  for (auto& c : components_) c->MarkDestroyed();
  if (Runtime::HasCurrent()) Runtime::Current().routines().StopOwnedBy(*this);
  Detach();
}

} // namespace platform
