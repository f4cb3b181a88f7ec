#pragma once
#include "platform/object/Component.h"

/// Sits in the main scene: on its first frame it hands over to the start-up gate on the store
/// channels (every channel but AppleStore and GooglePlay).
class HYKBManagerTrigger : public platform::Component {
  TF_COMPONENT(HYKBManagerTrigger)
public:
  void Start() override;
};
