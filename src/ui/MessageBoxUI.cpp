/*
 * Fills a message box and closes it after a choice. The two ShowMessage methods only store
 * callbacks and set texts, leaving the root's visibility to Show. A click reaches Press, which
 * runs the matching callback and then OnClose, and that ends in OnRealse, where both callbacks are
 * dropped.
 */
#include "ui/MessageBoxUI.h"

#include "platform/reflect/TypeInfo.h"
#include "ui/LocalizationText.h"

namespace {
/// A given caption wins over the template's: its localizer must not overwrite it at start.
void SetCaption(platform::Text* text, const std::string& caption) {
  // An empty caption leaves the localizer enabled, so the template's own text still appears.
  if (!text || caption.empty()) return;
  text->SetText(caption);
  if (auto* localizer = text->GetComponent<LocalizationText>()) localizer->SetEnabled(false);
}
} // namespace

const platform::TypeInfo& MessageBoxUI::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<MessageBoxUI>("MessageBoxUI", &BasePanelUI::StaticType())
          .Field<&MessageBoxUI::contentText>("contentText")
          .Field<&MessageBoxUI::okButton>("okButton")
          .Field<&MessageBoxUI::okText>("okText")
          .Field<&MessageBoxUI::cancelButton>("cancelButton")
          .Field<&MessageBoxUI::cancelText>("cancelText")
          .Op<&MessageBoxUI::OnOKBtnClick>("OnOKBtnClick")
          .Op<&MessageBoxUI::OnCancelBtnClick>("OnCancelBtnClick")
          .Build();
  return info;
}

void MessageBoxUI::ShowMessageOneBtn(
    const std::string& content, BtnEventCallBack callBack, const std::string& _okText) {
  OKCallBack = std::move(callBack);
  if (platform::Text* text = contentText.Get()) text->SetText(content);
  // Nothing here switches Cancel back on, so a box used this way keeps it hidden if
  // ShowMessageTwoBtn follows.
  if (platform::Button* cancel = cancelButton.Get()) cancel->gameObject()->SetActive(false);
  SetCaption(okText.Get(), _okText);
}

void MessageBoxUI::ShowMessageTwoBtn(
    const std::string& content, const std::string& ok, const std::string& cancel, BtnEventCallBack _okCallBack,
    BtnEventCallBack _cancelCallBack) {
  OKCallBack = std::move(_okCallBack);
  CancelCallBack = std::move(_cancelCallBack);
  if (platform::Text* text = contentText.Get()) text->SetText(content);
  SetCaption(okText.Get(), ok);
  SetCaption(cancelText.Get(), cancel);
}

void MessageBoxUI::OnOKBtnClick() { Press(OKCallBack); }

void MessageBoxUI::OnCancelBtnClick() { Press(CancelCallBack); }

void MessageBoxUI::Press(const BtnEventCallBack& callback) {
  // A copy: the callback may replace the box's callbacks.
  if (BtnEventCallBack run = callback) run();
  // Closing comes after the callback, so the box still exists while it runs. OnClose is used
  // instead of Hide, so panelHideEvent is not run.
  OnClose();
}

void MessageBoxUI::BtnEvent() {
  // The base wires the optional close button to Hide, which runs neither OK nor Cancel and does
  // not destroy the box.
  BasePanelUI::BtnEvent();
  if (platform::Button* ok = okButton.Get()) ok->onClick.AddListener(this, &MessageBoxUI::OnOKBtnClick);
  if (platform::Button* cancel = cancelButton.Get()) cancel->onClick.AddListener(this, &MessageBoxUI::OnCancelBtnClick);
}

void MessageBoxUI::OnRealse() {
  BasePanelUI::OnRealse();
  // Releases whatever the callbacks captured, without waiting for the box itself to be freed.
  OKCallBack = nullptr;
  CancelCallBack = nullptr;
}
