#pragma once
#include "platform/ui/Button.h"

/// A button that opens the join link of the players' chat group.
class JoinQQ : public platform::Component {
  TF_COMPONENT(JoinQQ)
public:
  platform::Ref<platform::Button> btn; ///< the button

  void Start() override { BtnEvent(); }
  void BtnEvent();

private:
  void OnClick();
};
