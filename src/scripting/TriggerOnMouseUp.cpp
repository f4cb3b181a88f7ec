/*
 * Supplies the type description; a release goes straight from OnMouseUp to TriggerBase's
 * OnTrigger.
 */
#include "scripting/TriggerOnMouseUp.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerOnMouseUp::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerOnMouseUp>("TriggerOnMouseUp", &TriggerBase::StaticType()).Build();
  return info;
}
