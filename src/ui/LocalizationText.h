#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Text.h"

/// Fills the screen text on its object with the text of `key` when it starts.
class LocalizationText : public platform::Component {
  TF_COMPONENT(LocalizationText)
public:
  platform::Ref<platform::Text> text; ///< the text on this object, found at start
  std::string key;                    ///< the table key

  void Start() override;
};
