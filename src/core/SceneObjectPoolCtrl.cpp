/*
 * Keeps one pool per name below a shared holder object. GetPool makes pools on demand and the
 * group owns them, so a returned pointer is valid only until that pool is released by name or the
 * whole group is released.
 */
#include "core/SceneObjectPoolCtrl.h"

#include "platform/object/Scene.h"
#include "platform/runtime/Runtime.h"

SceneObjectPoolCtrl::SceneObjectPoolCtrl(std::string name, platform::GameObject* parent) : m_name(std::move(name)) {
  platform::GameObject* root = platform::Runtime::Current().scene().CreateObject(m_name);
  root->SetParent(parent, false);
  root->SetLocalPosition({0, 0, 0});
  m_root = root;
}

SceneObjectPool* SceneObjectPoolCtrl::GetPool(const std::string& name) {
  if (name.empty()) return nullptr;
  // Inserts an empty slot for a new name, filled on the next line.
  std::unique_ptr<SceneObjectPool>& pool = m_poolDic[name];
  if (!pool) pool = std::make_unique<SceneObjectPool>(name, this, m_root.Get());
  return pool.get();
}

void SceneObjectPoolCtrl::ReleasePool(SceneObjectPool* pool) {
  if (pool) pool->Release();
}

void SceneObjectPoolCtrl::ReleasePool(const std::string& resource) {
  if (resource.empty()) return;
  auto it = m_poolDic.find(resource);
  if (it == m_poolDic.end()) return;
  // Comes before the erase, since dropping the pool alone would leave its scene objects alive.
  it->second->Release();
  m_poolDic.erase(it);
}

void SceneObjectPoolCtrl::ReleaseAll() {
  for (auto& [name, pool] : m_poolDic) pool->Release();
  m_poolDic.clear();
}

void SceneObjectPoolCtrl::Destroy() {
  ReleaseAll();
  if (platform::GameObject* root = m_root.Get()) platform::Runtime::Current().scene().Destroy(root);
  m_root.Reset();
}
