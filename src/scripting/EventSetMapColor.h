#pragma once
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/tilemap/Tilemap.h"

/// Tints a tile map.
class EventSetMapColor : public platform::Component {
  TF_COMPONENT(EventSetMapColor)
public:
  platform::Ref<platform::Tilemap> tileMap; ///< the tile map tinted
  platform::Color color;                    ///< its new tint

  void SetTileMapColor();
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
