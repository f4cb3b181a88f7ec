#pragma once
#include <string>

#include "platform/ui/Text.h"
#include "ui/BasePanelUI.h"

/// A message with OK and an optional Cancel; either button runs its callback and destroys the box.
class MessageBoxUI : public BasePanelUI {
  TF_COMPONENT(MessageBoxUI)
public:
  platform::Ref<platform::Text> contentText;    ///< the message
  platform::Ref<platform::Button> okButton;     ///< OK
  platform::Ref<platform::Text> okText;         ///< OK's caption; kept unless a non-empty one is given
  platform::Ref<platform::Button> cancelButton; ///< Cancel
  platform::Ref<platform::Text> cancelText;     ///< Cancel's caption; as for okText
  BtnEventCallBack OKCallBack;                  ///< run when OK is pressed
  BtnEventCallBack CancelCallBack;              ///< run when Cancel is pressed

  /// OK only: Cancel's object is switched off; CancelCallBack stays as it was.
  void ShowMessageOneBtn(const std::string& content, BtnEventCallBack callBack, const std::string& _okText = "");
  /// OK and Cancel; Cancel's visibility is left as it is.
  void ShowMessageTwoBtn(
      const std::string& content, const std::string& ok, const std::string& cancel, BtnEventCallBack _okCallBack,
      BtnEventCallBack _cancelCallBack);
  void OnOKBtnClick();
  void OnCancelBtnClick();
  void BtnEvent() override;
  void OnRealse() override;

private:
  void Press(const BtnEventCallBack& callback);
};
