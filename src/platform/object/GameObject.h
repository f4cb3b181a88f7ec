#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"

namespace platform {

class Component;
class Scene;
struct TypeInfo;

/// A scene object: a node of the hierarchy with a transform and components.
/// Objects outside a scene are templates: they hold data but run no life cycle.
class GameObject final : public Object {
public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // --- activity ---------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  /// Active and every parent active.
  bool activeInHierarchy() const;
  /// Switches the own flag; components of objects that become (in)active get enable/disable.
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // --- hierarchy --------------------------------------------------------
  GameObject* parent() const { return parent_; }
  /// Moves under `parent` (null: to the scene root). With `worldPositionStays` the world placement is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const { return children_[static_cast<size_t>(index)].get(); }
  /// Child by name, or by a "a/b/c" path below this object.
  GameObject* FindChild(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// True when `ancestor` is this object or one of its parents.
  bool IsChildOf(const GameObject* ancestor) const;
  /// Path from `root` ("" for the root itself), as data files write references.
  std::string PathFrom(const GameObject* root) const;
  Scene* scene() const { return scene_; }
  /// Survives scene changes (only meaningful on a root object).
  void DontDestroyOnLoad() { dontDestroyOnLoad_ = true; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  // --- transform --------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    TouchTransform();
  }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 degrees);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    TouchTransform();
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
  /// World scale as the product of the scales up the hierarchy.
  Vec3 lossyScale() const;
  void SetLossyScale(Vec3 world);
  /// A point in this object's space to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Renewed by every change of the local transform or the parent. All objects draw versions
  /// from one rising counter, so the largest along a chain of parents tells whether any of it
  /// changed since that value was seen.
  std::uint64_t transformVersion() const { return transformVersion_; }
  /// The objects whose own transform or parent changed since the last call, each once and none
  /// under another (its subtree moved with it); the renderer keeps where its sprites lie with it.
  static std::vector<GameObject*> TakeMoved();

  // --- components -------------------------------------------------------
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(T::StaticType()));
  }
  /// Adds a component of a reflected type; null for abstract types.
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// First component of the reflected type (or a type derived from it).
  Component* GetComponent(const TypeInfo& type) const;
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const { return components_[static_cast<size_t>(index)].get(); }

  // --- used by the runtime ----------------------------------------------
  /// Appends a child that this object now owns (no life cycle is run).
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);
  /// Deletes a component that has been torn down.
  void RemoveComponent(Component* component);
  /// Removes the child from this object and hands it back.
  std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
  /// Enters the scene: the subtree becomes live and, where active, runs creation and enable.
  void AttachToScene(Scene* scene);
  /// Runs disable and destruction on the subtree and makes every handle to it absent.
  void TearDown();
  bool pendingDestroy() const { return pendingDestroy_; }
  void MarkPendingDestroy() { pendingDestroy_ = true; }

private:
  friend class Scene;
  friend class ObjectCopier;
  void PropagateActive(bool nowActive);
  void SetSceneRecursive(Scene* scene);
  void TouchTransform();

  bool activeSelf_ = true;
  bool dontDestroyOnLoad_ = false;
  bool pendingDestroy_ = false;
  int layer_ = 0;
  int movedIndex_ = -1; ///< place in the list `TakeMoved` hands out, or -1
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  std::uint64_t transformVersion_ = 0;
};

} // namespace platform

#include "platform/object/GameObject.inl"
