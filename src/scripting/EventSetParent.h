#pragma once
#include "platform/object/Component.h"

/// Hangs an object (the player by default) under another one, or takes it off again,
/// keeping where it is in the world: a cloud or a log carries what it is given.
class EventSetParent : public platform::Component {
  TF_COMPONENT(EventSetParent)
public:
  platform::Ref<platform::GameObject> parentTsf; ///< the new parent; none: the scene root

  /// Parents `targetTsf`, or the player unit when it is missing.
  void SetParent(platform::GameObject* targetTsf);
  void SetParent() { SetParent(nullptr); }
  /// Detaches `targetTsf`, or the player unit when it is missing.
  void SetParentNull(platform::GameObject* targetTsf);
  void SetParentNull() { SetParentNull(nullptr); }
};
