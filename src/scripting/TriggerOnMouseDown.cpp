/*
 * Supplies the type description; the press itself goes straight from OnMouseDown to OnTrigger.
 */
#include "scripting/TriggerOnMouseDown.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerOnMouseDown::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerOnMouseDown>("TriggerOnMouseDown", &TriggerBase::StaticType()).Build();
  return info;
}
