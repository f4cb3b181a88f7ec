#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"

namespace platform {

class Object;

/// The live objects: root objects of the loaded scene and those that survive scene changes.
class Scene {
public:
  Scene() = default;
  ~Scene();
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// A new empty live object at the root.
  GameObject* CreateObject(std::string name);
  /// Deep copy of `original` placed under `parent` (null: the root); runs creation and enable.
  /// References inside the original point into the copy; references outside stay.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
  /// Queues destruction of an object (with its children) or a component at the end of the frame.
  void Destroy(Object* target);
  /// Runs the queued destructions; called by the frame loop.
  void FlushDestroyed();
  /// Destroys every root not marked to survive, at once.
  void Clear();
  /// Destroys every root, survivors included (shutdown).
  void TearDownAll();

  /// First active object with this name, or with this "a/b" path from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const { return roots_[static_cast<size_t>(index)].get(); }
  /// Used by GameObject when an object moves to or from the root.
  GameObject* AdoptRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
  int RootIndex(const GameObject* object) const;
  void MoveRoot(const GameObject* object, int index);

private:
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<Object>> destroyQueue_;
};

template <class T>
T* Scene::FindObjectOfType() const {
  for (const auto& root : roots_) {
    if (!root->activeSelf()) continue;
    if (T* c = root->GetComponentInChildren<T>(false)) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_) {
    if (!includeInactive && !root->activeSelf()) continue;
    for (T* c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  }
  return out;
}

} // namespace platform
