#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/SceneObjectPool.h"

/// A group of named pools ("Model", "Effect", "UI") under one holder object.
class SceneObjectPoolCtrl {
public:
  /// Makes the group's holder object, named `name`, under `parent`.
  SceneObjectPoolCtrl(std::string name, platform::GameObject* parent);

  const std::string& name() const { return m_name; }
  platform::GameObject* root() const { return m_root.Get(); }
  /// The pool of that name, made on first ask; null for an empty name.
  SceneObjectPool* GetPool(const std::string& name);
  /// Empties the pool; it stays recorded.
  void ReleasePool(SceneObjectPool* pool);
  /// Empties the pool of that name and forgets it.
  void ReleasePool(const std::string& resource);
  void ReleaseAll();
  /// Releases every pool and destroys the holder.
  void Destroy();

private:
  std::string m_name;                                                ///< group name; also its holder's name
  platform::Ref<platform::GameObject> m_root;                        ///< the group's holder
  std::map<std::string, std::unique_ptr<SceneObjectPool>> m_poolDic; ///< pools by name
};
