#pragma once
#include <string>

#include "platform/object/Component.h"

/// Fills the world text on its object with the text of `key` when it starts.
class LocalizationMeshText : public platform::Component {
  TF_COMPONENT(LocalizationMeshText)
public:
  std::string key; ///< the table key

  void Start() override;
};
