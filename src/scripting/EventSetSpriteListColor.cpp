/*
 * Paints every sprite of a list in one colour, chosen by its index in colorList. The index comes
 * from the caller, so it is checked before use.
 */
#include "scripting/EventSetSpriteListColor.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventSetSpriteListColor::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventSetSpriteListColor>("EventSetSpriteListColor", &Component::StaticType())
          .Field<&EventSetSpriteListColor::spriteList>("spriteList")
          .Field<&EventSetSpriteListColor::colorList>("colorList")
          .Op<&EventSetSpriteListColor::SetColor>("SetColor")
          .Build();
  return info;
}

void EventSetSpriteListColor::SetColor(int colorIndex) {
  // Without sprites there is nothing to paint, so even a wrong index passes without an error.
  if (spriteList.empty()) return;
  // With 3 colours, 0 to 2 are valid. An empty colorList refuses every index.
  if (colorIndex < 0 || colorIndex >= static_cast<int>(colorList.size())) {
    platform::Log::Error(
        "EventSetSpriteListColor on " + gameObject()->name() + ": colour index " + std::to_string(colorIndex) +
        " is outside colorList (" + std::to_string(colorList.size()) + " colours)");
    return;
  }
  platform::Color c = colorList[static_cast<size_t>(colorIndex)];
  for (const auto& sprite : spriteList)
    if (platform::SpriteRenderer* s = sprite.Get()) s->SetColor(c);
}
