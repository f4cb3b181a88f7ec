#include "ui/UiTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "ui/BasePanelUI.h"
#include "ui/ButtonDown.h"
#include "ui/ButtonPress.h"
#include "ui/Localization.h"
#include "ui/LocalizationMeshText.h"
#include "ui/LocalizationText.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/UIManager.h"

void UiTypes::Register(platform::TypeRegistry& types) {
  types.Add<BasePanelUI>();
  types.Add<UIManager>();
  types.Add<Localization>();
  types.Add<LocalizationText>();
  types.Add<LocalizationMeshText>();
  types.Add<MessageBoxUI>();
  types.Add<MessageTipUI>();
  types.Add<ButtonDown>();
  types.Add<ButtonPress>();
}
