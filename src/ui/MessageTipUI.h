#pragma once
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPosition.h"
#include "ui/BasePanelUI.h"

/// A short notice that slides in, shows one line and hides itself after a while.
class MessageTipUI : public BasePanelUI {
  TF_COMPONENT(MessageTipUI)
public:
  platform::Ref<platform::Image> bgImage;          ///< the notice's background
  platform::Ref<platform::Text> content;           ///< the notice text
  platform::Ref<platform::TweenPosition> tweenPos; ///< slide played at each ShowTip

  /// Shows `tip` for `_hideTime` seconds; a second call restarts the slide and the time.
  void ShowTip(const std::string& tip, float _hideTime);
};
