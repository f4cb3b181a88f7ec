/*
 * Switches a ledge between solid and ghost. Toggle, SwitchOn and SwitchOff all go through
 * SetState, which stores the state, has Show apply it to the collider and sprites, and then fires
 * the matching event. Start calls Show alone, so the initial state is drawn without raising an
 * event.
 */
#include "unit/TapPlatform.h"

#include "audio/SoundManager.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TapPlatform::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TapPlatform>("TapPlatform", &Component::StaticType())
          .Field<&TapPlatform::isOn>("isOn")
          .Field<&TapPlatform::offAlpha>("offAlpha")
          .Field<&TapPlatform::sprites>("sprites")
          .Field<&TapPlatform::solid>("solid")
          .Field<&TapPlatform::m_OnEvent>("m_OnEvent")
          .Field<&TapPlatform::m_OffEvent>("m_OffEvent")
          .Op<&TapPlatform::Toggle>("Toggle")
          .Op<&TapPlatform::SwitchOn>("SwitchOn")
          .Op<&TapPlatform::SwitchOff>("SwitchOff")
          .Build();
  return info;
}

void TapPlatform::Start() { Show(); }

void TapPlatform::Toggle() {
  SoundManager::Instance()->PlayAudio("UIButtonClick", false, 1);
  SetState(!isOn);
}

void TapPlatform::SwitchOn() { SetState(true); }

void TapPlatform::SwitchOff() { SetState(false); }

void TapPlatform::SetState(bool on) {
  // Asking for the current state does nothing: SwitchOn on a ledge that is already on fires no
  // second event.
  if (on == isOn) return;
  isOn = on;
  Show();
  if (isOn) m_OnEvent.Invoke();
  else m_OffEvent.Invoke();
}

void TapPlatform::Show() {
  if (platform::BoxCollider2D* c = solid.Get()) c->SetEnabled(isOn);
  for (auto& ref : sprites)
    if (platform::SpriteRenderer* s = ref.Get()) s->SetAlpha(isOn ? 1.0f : offAlpha);
}
