#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"

/// Where an element sits on an upright screen, when the sideways layout would run it into its
/// neighbours there (a tall phone's canvas is 750 wide). Sideways screens keep the configured one.
class UprightPlacement : public platform::Component {
  TF_COMPONENT(UprightPlacement)
public:
  platform::Vec2 anchoredPosition; ///< the rectangle's anchored position on an upright screen

  void Start() override;
};
