/*
 * Finds the scene object that pools hang under and owns three pool groups beneath it. Init has to
 * run before the groups are used; Release destroys them, and a later Init makes them anew.
 */
#include "core/PoolManager.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& PoolManager::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<PoolManager>("PoolManager", &platform::Component::StaticType())
          .Op<&PoolManager::Init>("Init")
          .Op<&PoolManager::Release>("Release")
          .Build();
  return info;
}

void PoolManager::Init() {
  platform::GameObject* root = platform::Runtime::Current().scene().Find("PoolManager");
  if (!root) {
    platform::Log::Error("PoolManager: no scene object named \"PoolManager\"");
    return;
  }
  m_root = root;
  // Only null groups are made, so a second Init keeps existing ones with their pools.
  if (!ModelControler) ModelControler = std::make_unique<SceneObjectPoolCtrl>("Model", root);
  if (!EffectControler) EffectControler = std::make_unique<SceneObjectPoolCtrl>("Effect", root);
  if (!UIControler) UIControler = std::make_unique<SceneObjectPoolCtrl>("UI", root);
}

void PoolManager::Release() {
  for (auto* group : {&ModelControler, &EffectControler, &UIControler}) {
    if (!*group) continue;
    (*group)->Destroy();
    // Follows Destroy, because freeing the group alone would leave its scene objects behind.
    group->reset();
  }
}
