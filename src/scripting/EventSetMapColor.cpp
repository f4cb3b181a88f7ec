/*
 * Gives the referenced tile map the configured colour when level script asks for it. A reference
 * missing from the data is reported by the configuration check, while one that is lost during play
 * just makes the call do nothing.
 */
#include "scripting/EventSetMapColor.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventSetMapColor::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventSetMapColor>("EventSetMapColor", &Component::StaticType())
          .Field<&EventSetMapColor::tileMap>("tileMap")
          .Field<&EventSetMapColor::color>("color")
          .Op<&EventSetMapColor::SetTileMapColor>("SetTileMapColor")
          .Check<&EventSetMapColor::CheckConfig>()
          .Build();
  return info;
}

void EventSetMapColor::CheckConfig(platform::ConfigCheck& check) const { check.Present("tileMap", tileMap); }

void EventSetMapColor::SetTileMapColor() {
  platform::Tilemap* map = tileMap.Get();
  if (!map) return; // destroyed during play
  map->SetColor(color);
}
