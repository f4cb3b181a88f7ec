/*
 * Switches its own object off once Start runs; nothing here switches it on again.
 */
#include "unit/HideOnStart.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& HideOnStart::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<HideOnStart>("HideOnStart", &Component::StaticType()).Build();
  return info;
}

void HideOnStart::Start() { gameObject()->SetActive(false); }
