#include "ui/LocalizationMeshText.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/TextMesh.h"
#include "ui/Localization.h"

const platform::TypeInfo& LocalizationMeshText::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<LocalizationMeshText>("LocalizationMeshText", &Component::StaticType())
      .Field<&LocalizationMeshText::key>("key")
      .Build();
  return info;
}

void LocalizationMeshText::Start() {
  // Looked up, not kept: TextMesh's `anchor` field hides the handle hook that Ref needs.
  auto* textMesh = GetComponent<platform::TextMesh>();
  if (!textMesh) {
    platform::Log::Error("LocalizationMeshText on \"" + gameObject()->name() + "\": no TextMesh for key \"" + key + "\"");
    return;
  }
  textMesh->SetText(Localization::Instance()->GetString(key));
}
