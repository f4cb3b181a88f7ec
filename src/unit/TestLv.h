#pragma once
#include "platform/object/Component.h"

/// A check that a level's components start and its triggers reach their events.
class TestLv : public platform::Component {
  TF_COMPONENT(TestLv)
public:
  void Start() override;
  void TestDebug();
};
