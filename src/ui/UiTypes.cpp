/*
 * Adds the interface component types to the type registry, one Add call for each class. A new
 * component of this framework needs both its include and its Add line here. The UIAct classes are
 * not listed, as they are plain objects without a StaticType of their own.
 */
#include "ui/UiTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "ui/BackgroundFitter.h"
#include "ui/BasePanelUI.h"
#include "ui/ButtonDown.h"
#include "ui/ButtonPress.h"
#include "ui/ImageAnimation.h"
#include "ui/Localization.h"
#include "ui/LocalizationMeshText.h"
#include "ui/LocalizationText.h"
#include "ui/MessageAdsTweenUI.h"
#include "ui/MessageAdsUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/SpriteAnimation.h"
#include "ui/UGuiImageShadow.h"
#include "ui/UICanvasScaler.h"
#include "ui/UIManager.h"
#include "ui/UprightPlacement.h"

// MessageTipUI and SpriteAnimation fetch their base's type info by calling its StaticType, so it
// is built on demand whatever the order here.
void UiTypes::Register(platform::TypeRegistry& types) {
  types.Add<BasePanelUI>();
  types.Add<UIManager>();
  types.Add<MessageBoxUI>();
  types.Add<MessageTipUI>();
  types.Add<MessageAdsUI>();
  types.Add<MessageAdsTweenUI>();
  types.Add<BackgroundFitter>();
  types.Add<UICanvasScaler>();
  types.Add<UGuiImageShadow>();
  types.Add<ButtonDown>();
  types.Add<ButtonPress>();
  types.Add<ImageAnimation>();
  types.Add<SpriteAnimation>();
  types.Add<UprightPlacement>();
  types.Add<Localization>();
  types.Add<LocalizationText>();
  types.Add<LocalizationMeshText>();
}
