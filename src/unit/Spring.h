#pragma once
#include "core/ETriggerDirection.h"
#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"

/// Throws whatever lands on it from the chosen side: the player through its forced jump,
/// other bodies by setting their vertical speed.
class Spring : public platform::Component {
  TF_COMPONENT(Spring)
public:
  float playerJumpSpeed = 20;                                  ///< vertical speed given to the player
  float otherJumpSpeed = 15;                                   ///< vertical speed given to other bodies
  platform::LayerMask triggerLayer;                            ///< layers it throws
  ETriggerDirection triggerDirection = ETriggerDirection::Top; ///< the side that must be hit
  float heightWidth = 1;                                       ///< box height ÷ width, taken at start
  float widthHeight = 1;                                       ///< box width ÷ height, taken at start

  void Start() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnCollisionEnter2D(const platform::Collision2D& contact) override;
  /// The player's forced jump refuses a unit that lands airborne with its jumps used up; once
  /// it stands on the spring it counts as grounded, so standing contacts retry the throw.
  void OnTriggerStay2D(platform::Collider2D& other) override;
  void OnCollisionStay2D(const platform::Collision2D& contact) override;
  void OnJump(platform::GameObject* obj);

private:
  bool IsPlayer(const platform::GameObject& obj) const;
};
