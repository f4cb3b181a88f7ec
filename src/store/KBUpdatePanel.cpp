/*
 * Shows an update reply as a prompt and sends its two buttons to callbacks supplied with that
 * reply. The button listeners are attached once and look the callbacks up at the moment of the
 * click, so each Show replaces what the buttons do. The prompt does not close itself: after a
 * click, hiding it is left to the callback.
 */
#include "store/KBUpdatePanel.h"

#include "platform/reflect/TypeInfo.h"
#include "ui/Localization.h"

const platform::TypeInfo& KBUpdatePanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<KBUpdatePanel>("KBUpdatePanel", &Component::StaticType())
          .Field<&KBUpdatePanel::uiRoot>("uiRoot")
          .Field<&KBUpdatePanel::tipText>("tipText")
          .Field<&KBUpdatePanel::okBtn>("okBtn")
          .Field<&KBUpdatePanel::cancelBtn>("cancelBtn")
          .Field<&KBUpdatePanel::tipStr>("tipStr")
          .Field<&KBUpdatePanel::tipKey>("tipKey")
          .Build();
  return info;
}

void KBUpdatePanel::Start() {
  if (auto* ok = okBtn.Get()) ok->onClick.AddListener(this, &KBUpdatePanel::OnOk);
  if (auto* cancel = cancelBtn.Get()) cancel->onClick.AddListener(this, &KBUpdatePanel::OnCancel);
}

void KBUpdatePanel::OnOk() {
  // An empty std::function would throw when called, so a click before the first Show, or with no
  // callback given, does nothing.
  if (okCallBack) okCallBack();
}

void KBUpdatePanel::OnCancel() {
  if (cancelCallBack) cancelCallBack();
}

void KBUpdatePanel::Show(const CheckUpdateData& cud, Callback okCB, Callback cancelCB) {
  if (auto* root = uiRoot.Get()) root->SetActive(true);
  okCallBack = std::move(okCB);
  cancelCallBack = std::move(cancelCB);
  if (auto* cancel = cancelBtn.Get()) {
    // "1" hides Cancel and "2" brings it back. With another value the button stays as the previous
    // Show left it.
    if (cud.result.force_update == "1") cancel->gameObject()->SetActive(false);
    else if (cud.result.force_update == "2") cancel->gameObject()->SetActive(true);
  }
  // The store's own tip wins; DefaultTip steps in only when the reply carries none.
  if (auto* tip = tipText.Get()) tip->SetText(cud.result.tiptxt.empty() ? DefaultTip() : cud.result.tiptxt);
}

std::string KBUpdatePanel::DefaultTip() const {
  if (tipKey.empty()) return tipStr;
  std::string localized = Localization::Instance()->GetString(tipKey);
  // A key without a translation falls back to tipStr, so with tipKey set and an empty lookup the
  // player still reads the built-in text.
  return localized.empty() ? tipStr : localized;
}
