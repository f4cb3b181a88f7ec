#pragma once
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "unit/SwitchState.h"

/// A two-state lever: one event list when turned on, another when turned off, a third after either.
class Switch : public platform::Component {
  TF_COMPONENT(Switch)
public:
  platform::VoidEvent m_commonEvent;                    ///< after every change, with the new state stored
  platform::VoidEvent m_OnEvent;                        ///< when turned on, while the state is still Off
  platform::VoidEvent m_OffEvent;                       ///< when turned off, while the state is still On
  SwitchState curState = SwitchState::Off;              ///< starts Off in every level
  platform::Ref<platform::SpriteRenderer> switchSprite; ///< mirrored while On
  platform::ResourcePath onSprite;                      ///< art shown while On instead of mirroring; empty: mirror

  void Start() override;
  void ChangeState();
  void UpdateSwitch();

private:
  platform::ResourcePath offSprite_; ///< the sprite's own art, shown while Off
};
