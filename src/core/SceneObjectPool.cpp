/*
 * Reuses scene objects by parking them inactive under a holder and handing them out first in,
 * first out. Recycle adds at the back of the list and Get takes from the front. The list holds
 * references only, so an object may be gone when its turn comes.
 */
#include "core/SceneObjectPool.h"

#include "platform/object/Scene.h"
#include "platform/runtime/Runtime.h"

namespace {
void DestroyObject(platform::GameObject* object) {
  if (object) platform::Runtime::Current().scene().Destroy(object);
}
} // namespace

SceneObjectPool::SceneObjectPool(std::string name, SceneObjectPoolCtrl* ctrl, platform::GameObject* parent) {
  if (name.empty()) return;
  m_name = std::move(name);
  m_poolCtrl = ctrl;
  m_rootParent = parent;
}

platform::GameObject* SceneObjectPool::Root() {
  // A holder destroyed elsewhere reads as null here and is made again.
  if (platform::GameObject* root = m_root.Get()) return root;
  platform::GameObject* root = platform::Runtime::Current().scene().CreateObject(m_name);
  root->SetParent(m_rootParent.Get(), false);
  root->SetLocalPosition({0, 0, 0});
  m_root = root;
  return root;
}

platform::GameObject* SceneObjectPool::Get() {
  while (!m_SceneObjectList.empty()) {
    platform::Ref<platform::GameObject> oldest = m_SceneObjectList.front();
    m_SceneObjectList.pop_front();
    // An idle object destroyed behind the pool's back is simply gone.
    if (platform::GameObject* object = oldest.Get()) {
      // The object still hangs under the holder; moving it is up to the caller.
      object->SetActive(true);
      return object;
    }
  }
  return nullptr;
}

void SceneObjectPool::Recycle(platform::GameObject* gameObject) {
  if (!gameObject) return;
  // Tested before adding: with a size of 10, an object arriving at 10 idle is parked as the
  // eleventh, and the next is destroyed.
  if (IdleCount() > m_size) {
    DestroyObject(gameObject);
    return;
  }
  gameObject->SetActive(false);
  gameObject->SetParent(Root(), false);
  m_SceneObjectList.push_back(gameObject);
}

void SceneObjectPool::Release() {
  for (const auto& idle : m_SceneObjectList) DestroyObject(idle.Get());
  m_SceneObjectList.clear();
  DestroyObject(Root());
  m_root.Reset();
}
