#pragma once
#include <deque>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class SceneObjectPoolCtrl;

/// Idle scene objects of one kind, parked deactivated under a holder object until taken again.
class SceneObjectPool {
public:
  static constexpr int kDefaultSize = 10;

  /// An empty `name` leaves the pool unnamed and without a group.
  SceneObjectPool(std::string name, SceneObjectPoolCtrl* ctrl, platform::GameObject* parent);

  const std::string& Name() const { return m_name; }
  int Size() const { return m_size; }
  void SetSize(int size) { m_size = size; }
  /// The holder object, made under the group's holder on first need.
  platform::GameObject* Root();
  /// Idle objects, oldest first.
  int IdleCount() const { return static_cast<int>(m_SceneObjectList.size()); }

  /// The oldest idle object, active again; null when none is idle.
  platform::GameObject* Get();
  /// Parks the object; one more than `Size` are kept, the rest are destroyed.
  void Recycle(platform::GameObject* gameObject);
  /// Destroys the idle objects and the holder.
  void Release();

private:
  std::string m_name;                                                ///< pool name; also its holder's name
  int m_size = kDefaultSize;                                         ///< capacity
  SceneObjectPoolCtrl* m_poolCtrl = nullptr;                         ///< owning group
  platform::Ref<platform::GameObject> m_root;                        ///< holder, made on first need
  platform::Ref<platform::GameObject> m_rootParent;                  ///< where the holder hangs
  std::deque<platform::Ref<platform::GameObject>> m_SceneObjectList; ///< idle objects, oldest first
};
