/*
 * Copies the movement state into animator parameters every frame and spawns a short-lived death
 * effect. Update gets the animator and the movement through references filled on demand, and does
 * nothing unless both are found. Kill clones the prefab, places it at this object and starts
 * DestroyLater to remove the clone.
 */
#include "unit/UnitAnimation.h"

#include <cmath>

#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Routine.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& UnitAnimation::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<UnitAnimation>("UnitAnimation", &Component::StaticType())
          .Field<&UnitAnimation::m_DiedParticlePrefab>("m_DiedParticlePrefab")
          .Field<&UnitAnimation::m_MovingKey>("m_MovingKey")
          .Field<&UnitAnimation::m_JumpingKey>("m_JumpingKey")
          .Field<&UnitAnimation::m_SpeedYKey>("m_SpeedYKey")
          .Op<&UnitAnimation::Kill>("Kill")
          .Build();
  return info;
}

namespace {
// Holds a Ref across the wait because the target may be destroyed before the time is up, in which
// case nothing is left to do.
platform::Routine DestroyLater(platform::Ref<platform::GameObject> target, float seconds) {
  co_await platform::WaitSeconds(seconds);
  if (platform::GameObject* o = target.Get()) platform::Runtime::Current().scene().Destroy(o);
}
} // namespace

platform::Animator* UnitAnimation::Ani() {
  // The lookup is repeated on each call while the reference is empty, so an animator added later
  // is still found.
  if (!m_Ani) m_Ani = gameObject()->GetComponent<platform::Animator>();
  return m_Ani.Get();
}

UnitMovement* UnitAnimation::Movement() {
  if (!m_Movement) m_Movement = gameObject()->GetComponentInParent<UnitMovement>();
  return m_Movement.Get();
}

void UnitAnimation::Update() {
  platform::Animator* ani = Ani();
  UnitMovement* movement = Movement();
  if (!ani || !movement) return;
  // Uses the size of the speed so that running left counts too: -5 is moving, 0.005 is not.
  ani->SetBool(m_MovingKey, std::fabs(movement->AimSpeed()) > 0.01f);
  ani->SetBool(m_JumpingKey, !movement->IsGrounded());
  ani->SetFloat(m_SpeedYKey, movement->SpeedY());
}

void UnitAnimation::Kill() {
  const platform::GameObject* prefab = m_DiedParticlePrefab.Get();
  if (!prefab) return;
  platform::GameObject* effect = platform::Runtime::Current().scene().Instantiate(*prefab);
  effect->SetPosition(gameObject()->position());
  effect->SetRotation({});
  effect->SetActive(true);
  // The effect's own object runs the countdown, so it ends even if the unit is put away first.
  platform::Component* owner = effect->componentCount() > 0 ? effect->GetComponentAt(0) : this;
  // An effect without components cannot host the routine, so this component runs it instead.
  owner->StartRoutine(DestroyLater(platform::Ref<platform::GameObject>(effect), kDiedEffectSeconds));
}
