/*
 * Flips a lever between two states, notifies listeners and redraws it. ChangeState fires the list
 * for the coming state, stores that state, fires the common list and then has UpdateSwitch draw
 * the result.
 */
#include "unit/Switch.h"

#include "audio/SoundManager.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& Switch::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Switch>("Switch", &Component::StaticType())
          .Field<&Switch::m_commonEvent>("m_commonEvent")
          .Field<&Switch::m_OnEvent>("m_OnEvent")
          .Field<&Switch::m_OffEvent>("m_OffEvent")
          .Field<&Switch::switchSprite>("switchSprite")
          .Field<&Switch::onSprite>("onSprite")
          .Op<&Switch::ChangeState>("ChangeState")
          .Op<&Switch::UpdateSwitch>("UpdateSwitch")
          .Build();
  return info;
}

void Switch::Start() {
  // Must be captured before the first UpdateSwitch: with onSprite set, that call writes offSprite_
  // back while Off.
  if (platform::SpriteRenderer* sprite = switchSprite.Get()) offSprite_ = sprite->sprite;
  UpdateSwitch();
}

void Switch::ChangeState() {
  SoundManager::Instance()->PlayAudio("UIButtonClick", false, 1);
  if (curState == SwitchState::On) {
    m_OffEvent.Invoke();
    curState = SwitchState::Off;
  } else {
    m_OnEvent.Invoke();
    curState = SwitchState::On;
  }
  m_commonEvent.Invoke();
  UpdateSwitch();
}

void Switch::UpdateSwitch() {
  platform::SpriteRenderer* sprite = switchSprite.Get();
  if (!sprite) return;
  bool on = curState == SwitchState::On;
  if (onSprite.path.empty()) {
    // Sets the flip from the state instead of inverting it, so repeated calls give the same
    // picture.
    sprite->SetFlipX(on);
    return;
  }
  sprite->sprite = on ? onSprite : offSprite_;
}
