#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/render/TextMesh.h"

/// Fills the world text on its object with the text of `key` when it starts.
class LocalizationMeshText : public platform::Component {
  TF_COMPONENT(LocalizationMeshText)
public:
  platform::Ref<platform::TextMesh> textMesh; ///< the world text on this object, found at start
  std::string key;                            ///< the table key

  void Start() override;
};
