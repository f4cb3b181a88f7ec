/*
 * Launches whatever touches the chosen side of the spring. The enter callbacks accept objects on
 * triggerLayer, while the stay callbacks also require the player layer; each works out the side
 * touched, compares it with triggerDirection and passes a match to OnJump. The trigger callbacks
 * depend on the box ratios that Start takes, while the collision callbacks read the side from the
 * contact itself.
 */
#include "unit/Spring.h"

#include "audio/SoundManager.h"
#include "core/GameCtrl.h"
#include "core/TriggerSide.h"
#include "core/UConst.h"
#include "core/UtilLayers.h"
#include "platform/log/Log.h"
#include "platform/object/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& Spring::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Spring>("Spring", &Component::StaticType())
          .Field<&Spring::playerJumpSpeed>("playerJumpSpeed")
          .Field<&Spring::otherJumpSpeed>("otherJumpSpeed")
          .Field<&Spring::triggerLayer>("triggerLayer")
          .Field<&Spring::triggerDirection>("triggerDirection")
          .Field<&Spring::heightWidth>("heightWidth")
          .Field<&Spring::widthHeight>("widthHeight")
          .Op<&Spring::OnJump>("OnJump")
          .Build();
  return info;
}

// The ratios go in here with heightWidth first, whereas the side tests below take widthHeight
// first; keep each call's order when editing.
void Spring::Start() { TriggerSide::Proportions(*gameObject(), heightWidth, widthHeight); }

void Spring::OnTriggerEnter2D(platform::Collider2D& other) {
  platform::GameObject* o = other.gameObject();
  platform::Log::Error("collider2d " + o->name());
  if (!UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) return;
  ETriggerDirection side = TriggerSide::Entered(*gameObject(), *o, widthHeight, heightWidth);
  if (side == triggerDirection) OnJump(o);
}

void Spring::OnCollisionEnter2D(const platform::Collision2D& contact) {
  platform::GameObject* o = contact.gameObject;
  platform::Log::Error("Collision2D " + o->name());
  if (!UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) return;
  ETriggerDirection side = TriggerSide::Touched(contact);
  if (side == triggerDirection) OnJump(o);
}

void Spring::OnTriggerStay2D(platform::Collider2D& other) {
  platform::GameObject* o = other.gameObject();
  if (!IsPlayer(*o) || !UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) return;
  if (TriggerSide::FromPositions(gameObject()->position(), o->position(), widthHeight, heightWidth) == triggerDirection)
    OnJump(o);
}

void Spring::OnCollisionStay2D(const platform::Collision2D& contact) {
  platform::GameObject* o = contact.gameObject;
  if (!IsPlayer(*o) || !UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) return;
  if (TriggerSide::FromContact(contact) == triggerDirection) OnJump(o);
}

bool Spring::IsPlayer(const platform::GameObject& obj) const {
  return platform::Runtime::Current().layers().LayerToName(obj.layer()) == UConst::Layer_Player;
}

// The player is reached through the game controller's current unit, not through obj, which only
// has to be on the player layer. That branch returns early, so neither the direct velocity change
// nor the sound below applies to the player.
void Spring::OnJump(platform::GameObject* obj) {
  if (!obj) return;
  if (IsPlayer(*obj)) {
    if (UnitMovement* unit = GameCtrl::Instance()->curUnit.Get()) unit->Jump(playerJumpSpeed);
    return;
  }
  auto* body = obj->GetComponent<platform::Rigidbody2D>();
  if (!body) return;
  // Replaces the vertical speed instead of adding to it and keeps the horizontal one: with the
  // default 15, a body arriving at (3, -9) leaves at (3, 15).
  body->SetVelocity({body->velocity().x, otherJumpSpeed});
  SoundManager::Instance()->PlayAudio("Spring", false, 1);
}
