#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/render/SpriteRenderer.h"

/// Gives a list of sprites one colour out of a list.
class EventSetSpriteListColor : public platform::Component {
  TF_COMPONENT(EventSetSpriteListColor)
public:
  std::vector<platform::Ref<platform::SpriteRenderer>> spriteList; ///< the sprites coloured
  std::vector<platform::Color> colorList;                          ///< the colours to choose from

  void SetColor(int colorIndex);
};
