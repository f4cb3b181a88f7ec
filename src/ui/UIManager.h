#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/reflect/ValueType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "ui/AdsPanelData.h"
#include "ui/BasePanelUI.h"

class MessageBoxUI;

/// The panel manager on the root canvas: one panel per template name from "UI/Panel/",
/// placed under the root canvas; sets the canvas's reference resolution for the orientation.
class UIManager : public Singleton<UIManager> {
  TF_COMPONENT(UIManager)
public:
  platform::Ref<platform::CanvasScaler> canvasScaler;         ///< the root canvas's scaler
  platform::Ref<platform::Canvas> rootCanvas;                 ///< parent of every created panel; unset: this object
  std::map<std::string, platform::Ref<BasePanelUI>> panelDic; ///< created panels by template name
  std::vector<AdsPanelData> adsDataArray = DefaultAdsData();  ///< cross-promotion entries

  void Start() override;

  /// The one panel made from "UI/Panel/" + `name`, created on first use; null when it is not a T.
  template <class T>
  T* GetPanel(const std::string& name) {
    return dynamic_cast<T*>(GetPanelBase(name));
  }
  /// The panel of `name` whatever its type; null (and an error) when the template is unusable.
  BasePanelUI* GetPanelBase(const std::string& name);
  /// Registers `panel` under `name`, destroying a panel registered there before.
  void AddPanel(const std::string& name, BasePanelUI* panel);
  /// Unregisters `name` and destroys its panel.
  void RemovePanel(const std::string& name);
  /// A new message box that is not registered.
  MessageBoxUI* GetMessageBoxUI();
  /// A new item of the promotion list under `parentTsf`; null when the template is unusable.
  template <class Item>
  Item* GetGameItem(platform::GameObject* parentTsf) {
    platform::GameObject* item = InstantiateItem(parentTsf);
    return item ? item->GetComponent<Item>() : nullptr;
  }
  /// The icon "UI/Art/ICON/" + `_iconName`, or nothing (and an error) when it does not exist.
  std::optional<platform::ResourcePath> GetGameIcon(const std::string& _iconName);
  /// Hides every shown registered panel except `withoutPanelName`.
  void HideAllPanelWithout(std::string withoutPanelName);
  /// The root canvas's rectangle: the screen area.
  platform::RectTransform* GetRectTransform();

private:
  static std::vector<AdsPanelData> DefaultAdsData();
  platform::GameObject* RootObject() const;
  /// An instance of "UI/Panel/" + `name` under the root canvas, or null after an error line.
  platform::GameObject* InstantiatePanel(const std::string& name);
  platform::GameObject* InstantiateItem(platform::GameObject* parent);
  /// Parents `rect` to the root canvas so that it fills its anchors at scale 1.
  void PlaceUnderRoot(platform::RectTransform* rect);
};
