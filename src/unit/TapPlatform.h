#pragma once
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

#include <vector>

/// A ledge switched on and off by taps: solid and opaque while on, a faint ghost the player
/// falls through while off.
class TapPlatform : public platform::Component {
  TF_COMPONENT(TapPlatform)
public:
  bool isOn = false;                                            ///< the state when the level starts
  float offAlpha = 0.3f;                                        ///< how faint `sprites` are while off
  std::vector<platform::Ref<platform::SpriteRenderer>> sprites; ///< the ledge's art, faint while off
  platform::Ref<platform::BoxCollider2D> solid;                 ///< the collider that holds the player while on
  platform::VoidEvent m_OnEvent;                                ///< after switching on
  platform::VoidEvent m_OffEvent;                               ///< after switching off

  void Start() override;
  /// Switches to the other state with a click.
  void Toggle();
  void SwitchOn();
  void SwitchOff();

private:
  void SetState(bool on);
  void Show();
};
