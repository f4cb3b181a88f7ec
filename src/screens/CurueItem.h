#pragma once
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// One bar of the bar chart: its height is the value.
class CurueItem : public platform::Component {
  TF_COMPONENT(CurueItem)
public:
  platform::Ref<platform::Image> barImage; ///< the bar
  platform::Ref<platform::Text> indexText; ///< its number under it

  void Init(int index, float value, platform::Color color);
};
