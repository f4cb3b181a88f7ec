/*
 * Sets its object's active state from the debug flag once, at Start, so a later change of the flag
 * has no effect here.
 */
#include "unit/HideOnRelease.h"

#include "core/Main.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& HideOnRelease::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<HideOnRelease>("HideOnRelease", &Component::StaticType()).Build();
  return info;
}

void HideOnRelease::Start() { gameObject()->SetActive(Main::Instance()->isDebug); }
