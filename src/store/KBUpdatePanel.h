#pragma once
#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store/CheckUpdateData.h"

/// The update prompt of the start-up gate: the store's tip, OK to the store page and, unless the
/// update is forced, Cancel to play on.
class KBUpdatePanel : public platform::Component {
  TF_COMPONENT(KBUpdatePanel)
public:
  using Callback = std::function<void()>;

  platform::Ref<platform::GameObject> uiRoot;                                       ///< the prompt's root object
  Callback okCallBack;                                                              ///< run by OK
  Callback cancelCallBack;                                                          ///< run by Cancel
  platform::Ref<platform::Text> tipText;                                            ///< the tip
  platform::Ref<platform::Button> okBtn;                                            ///< OK
  platform::Ref<platform::Button> cancelBtn;                                        ///< Cancel
  std::string tipStr = "新版本内容已更新，请前往官方授权渠道好游快爆App下载更新！"; ///< default tip
  std::string tipKey; ///< localization key of the default tip; empty or missing: tipStr

  void Start() override;
  /// Opens the prompt for the reply `cud` with the callbacks of its two buttons.
  void Show(const CheckUpdateData& cud, Callback okCB, Callback cancelCB);

private:
  void OnOk();
  void OnCancel();
  std::string DefaultTip() const;
};
