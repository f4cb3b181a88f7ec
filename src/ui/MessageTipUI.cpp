/*
 * Replays the slide from its start with the tip's time as its length, shows the panel, sets the
 * text and schedules Hide.
 */
#include "ui/MessageTipUI.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& MessageTipUI::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<MessageTipUI>("MessageTipUI", &BasePanelUI::StaticType())
          .Field<&MessageTipUI::bgImage>("bgImage")
          .Field<&MessageTipUI::content>("content")
          .Field<&MessageTipUI::tweenPos>("tweenPos")
          .Build();
  return info;
}

void MessageTipUI::ShowTip(const std::string& tip, float _hideTime) {
  if (platform::TweenPosition* tween = tweenPos.Get()) {
    tween->ResetToBeginning();
    tween->duration = _hideTime;
    tween->PlayForward();
  }
  BasePanelUI::Show();
  if (platform::Text* text = content.Get()) text->SetText(tip);
  // Drops the Hide still pending from an earlier tip. Otherwise a tip shown 1 s into a 2 s one
  // would vanish after 1 s.
  CancelInvoke();
  Invoke("Hide", _hideTime);
}
