/*
 * Looks up a key once at start and writes the result to the screen text beside it.
 */
#include "ui/LocalizationText.h"

#include "platform/reflect/TypeInfo.h"
#include "ui/Localization.h"

const platform::TypeInfo& LocalizationText::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<LocalizationText>("LocalizationText", &Component::StaticType())
          .Field<&LocalizationText::key>("key")
          .Build();
  return info;
}

void LocalizationText::Start() {
  text = platform::Ref<platform::Text>(GetComponent<platform::Text>());
  // Without a text component the key is silently ignored.
  if (!text) return;
  text->SetText(Localization::Instance()->GetString(key));
}
