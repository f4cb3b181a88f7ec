#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Animator.h"

class UnitMovement;

/// Feeds the character's animator from its movement every frame; spawns the death effect.
class UnitAnimation : public platform::Component {
  TF_COMPONENT(UnitAnimation)
public:
  /// How long a death effect lives, seconds.
  static constexpr float kDiedEffectSeconds = 2;

  platform::Ref<platform::GameObject> m_DiedParticlePrefab; ///< death effect template (kept inactive)
  std::string m_MovingKey = "Moving";                       ///< bool parameter: running
  std::string m_JumpingKey = "Jumping";                     ///< bool parameter: in the air
  std::string m_SpeedYKey = "SpeedY";                       ///< float parameter: vertical speed
  platform::Ref<platform::Animator> m_Ani;                  ///< the animator here, looked up on first use
  platform::Ref<UnitMovement> m_Movement;                   ///< the movement here or above, looked up on first use

  void Update() override;
  /// Spawns the death effect where this object is; it goes away 2 s later.
  void Kill();

  platform::Animator* Ani();
  UnitMovement* Movement();
};
