/*
 * Looks up a key once at start and writes the result to the world text on the same object.
 */
#include "ui/LocalizationMeshText.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/TextMesh.h"
#include "ui/Localization.h"

const platform::TypeInfo& LocalizationMeshText::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<LocalizationMeshText>("LocalizationMeshText", &Component::StaticType())
          .Field<&LocalizationMeshText::key>("key")
          .Build();
  return info;
}

void LocalizationMeshText::Start() {
  textMesh = platform::Ref<platform::TextMesh>(GetComponent<platform::TextMesh>());
  // Logs the object and key, so a misplaced component can be traced in the scene.
  if (!textMesh) {
    platform::Log::Error(
        "LocalizationMeshText on \"" + gameObject()->name() + "\": no TextMesh for key \"" + key + "\"");
    return;
  }
  // Fetched only here, so a later SetLanguage does not by itself update this text.
  textMesh->SetText(Localization::Instance()->GetString(key));
}
