/*
 * Supplies the type description; Start calls OnTrigger directly and thereby bypasses InitTrigger.
 */
#include "scripting/TriggerOnStart.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerOnStart::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerOnStart>("TriggerOnStart", &TriggerBase::StaticType()).Build();
  return info;
}
