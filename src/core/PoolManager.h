#pragma once
#include <memory>

#include "core/SceneObjectPoolCtrl.h"
#include "core/Singleton.h"

/// The three pool groups of the scene, hung under the object named "PoolManager".
class PoolManager : public Singleton<PoolManager> {
  TF_COMPONENT(PoolManager)
public:
  static constexpr int SceneObjectPoolSize = SceneObjectPool::kDefaultSize;

  /// Makes the groups that do not exist yet ("Model", "Effect", "UI").
  void Init();
  /// Destroys every group.
  void Release();

  platform::Ref<platform::GameObject> m_root;           ///< the object named "PoolManager"
  std::unique_ptr<SceneObjectPoolCtrl> ModelControler;  ///< group "Model"
  std::unique_ptr<SceneObjectPoolCtrl> EffectControler; ///< group "Effect"
  std::unique_ptr<SceneObjectPoolCtrl> UIControler;     ///< group "UI"
};
