#pragma once
#include "platform/object/Component.h"

/// Developer keys for trying the dialogs and the carousel (debug builds only): O a one-button
/// box, T a two-button box, A the promotion carousel, B a short tip.
class Test : public platform::Component {
  TF_COMPONENT(Test)
public:
  void Update() override;
};
