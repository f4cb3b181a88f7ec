#include "scripting/EventSetMapColor.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventSetMapColor::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventSetMapColor>("EventSetMapColor", &Component::StaticType())
          .Field<&EventSetMapColor::tileMap>("tileMap")
          .Field<&EventSetMapColor::color>("color")
          .Op<&EventSetMapColor::SetTileMapColor>("SetTileMapColor")
          .Build();
  return info;
}

void EventSetMapColor::SetTileMapColor() {
  platform::Tilemap* map = tileMap.Get();
  if (!map) {
    platform::Log::Error("EventSetMapColor on " + gameObject()->name() + ": tileMap is missing");
    return;
  }
  map->SetColor(color);
}
