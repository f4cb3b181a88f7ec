/*
 * Gives panels a shared life cycle: Start leads once to Init, which calls BtnEvent, and showing or
 * hiding only toggles the object of rootRect. Hide keeps the panel for reuse and runs the stored
 * callback, while OnClose skips the callback and ends in OnRealse, which destroys the object.
 */
#include "ui/BasePanelUI.h"

#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"

const platform::TypeInfo& BasePanelUI::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<BasePanelUI>("BasePanelUI", &Component::StaticType())
          .Field<&BasePanelUI::rootRect>("rootRect")
          .Field<&BasePanelUI::closeBtn>("closeBtn")
          .Op<static_cast<void (BasePanelUI::*)()>(&BasePanelUI::Show)>("Show")
          .Op<&BasePanelUI::Hide>("Hide")
          .Op<&BasePanelUI::OnClose>("OnClose")
          .Op<&BasePanelUI::SetAsFirst>("SetAsFirst")
          .Op<&BasePanelUI::SetAsLast>("SetAsLast")
          .Build();
  return info;
}

void BasePanelUI::Start() {
  if (initialised_) return;
  // Without this flag a repeated Start would add the click listeners again. It is set before Init
  // so that a nested call returns at once.
  initialised_ = true;
  Init();
}

void BasePanelUI::Init() { BtnEvent(); }

void BasePanelUI::BtnEvent() {
  if (platform::Button* close = closeBtn.Get()) close->onClick.AddListener(this, &BasePanelUI::Hide);
}

void BasePanelUI::Show(BtnEventCallBack onHideCallBack) {
  // Dispatches virtually, so a derived Show() runs here too, and runs before the new callback
  // replaces the old one.
  Show();
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelUI::Show() { SetRootActive(true); }

void BasePanelUI::Hide() {
  SetRootActive(false);
  // A copy: the callback may show this panel again with a new one.
  if (BtnEventCallBack callback = panelHideEvent) callback();
}

void BasePanelUI::OnClose() {
  SetRootActive(false);
  // Virtual as well: a derived panel can drop its own state along with the object.
  OnRealse();
}

void BasePanelUI::OnRealse() { platform::Runtime::Current().scene().Destroy(gameObject()); }

void BasePanelUI::SetAsFirst() {
  if (platform::RectTransform* rect = CurRectTransform()) rect->gameObject()->SetAsFirstSibling();
}

void BasePanelUI::SetAsLast() {
  if (platform::RectTransform* rect = CurRectTransform()) rect->gameObject()->SetAsLastSibling();
}

bool BasePanelUI::IsShow() const {
  // A missing root counts as hidden.
  platform::RectTransform* root = rootRect.Get();
  return root && root->gameObject()->activeSelf();
}

platform::RectTransform* BasePanelUI::CurRectTransform() {
  if (!curRectTransform)
    curRectTransform = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
  return curRectTransform.Get();
}

void BasePanelUI::SetRootActive(bool on) {
  if (platform::RectTransform* root = rootRect.Get()) root->gameObject()->SetActive(on);
}
