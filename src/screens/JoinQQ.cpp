/*
 * Ties one button to UtilLinks::JionQQ, with the click sound first; Start makes the connection
 * through BtnEvent, and without a button nothing is connected.
 */
#include "screens/JoinQQ.h"

#include "core/UtilLinks.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"

const platform::TypeInfo& JoinQQ::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<JoinQQ>("JoinQQ", &Component::StaticType()).Field<&JoinQQ::btn>("btn").Build();
  return info;
}

void JoinQQ::BtnEvent() {
  if (auto* b = btn.Get()) b->onClick.AddListener(this, &JoinQQ::OnClick);
}

void JoinQQ::OnClick() {
  ClickSound::Play();
  UtilLinks::JionQQ();
}
