#include "unit/ChaseMovement.h"

#include <algorithm>
#include <cmath>

#include "core/GameCtrl.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/Time.h"
#include "unit/UnitMovement.h"

namespace {
/// Closer than this to the aim point it stops rather than jitter round it.
constexpr float kArrived = 0.05f;
/// Share of its speed the target must lie to one side before it glides round an obstacle.
constexpr float kLeastGlide = 0.15f;
/// How far aside it may slip to pass a corner it rests on.
constexpr float kSlip = 0.03f;

platform::Vec2 MoveTowards(platform::Vec2 from, platform::Vec2 to, float maxDelta) {
  platform::Vec2 d{to.x - from.x, to.y - from.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= maxDelta || len == 0) return to;
  return {from.x + d.x / len * maxDelta, from.y + d.y / len * maxDelta};
}
} // namespace

const platform::TypeInfo& ChaseMovement::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ChaseMovement>("ChaseMovement", &Component::StaticType())
          .Field<&ChaseMovement::targetTsf>("targetTsf")
          .Field<&ChaseMovement::targetOffset>("targetOffset")
          .Field<&ChaseMovement::speed>("speed")
          .Field<&ChaseMovement::acceleration>("acceleration")
          .Field<&ChaseMovement::size>("size")
          .Field<&ChaseMovement::blockLayer>("blockLayer")
          .Field<&ChaseMovement::canMove>("canMove")
          .Op<&ChaseMovement::SetCanMove>("SetCanMove")
          .Check<&ChaseMovement::CheckConfig>()
          .Build();
  return info;
}

void ChaseMovement::CheckConfig(platform::ConfigCheck& check) const {
  check.Positive("speed", speed);
  check.Positive("acceleration", acceleration);
}

platform::GameObject* ChaseMovement::Target() const {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl || ctrl->GameState() != EGameState::Game) return nullptr;
  if (targetTsf) return targetTsf.Get();
  UnitMovement* unit = ctrl->curUnit.Get();
  if (!unit || !unit->gameObject()->activeInHierarchy()) return nullptr;
  return unit->gameObject();
}

bool ChaseMovement::Blocked(platform::Vec2 at) const {
  // The rounded box as a row of circles, each overlapping the next.
  float r = std::max(size.y / 2, 0.01f);
  float reach = std::max(size.x / 2 - r, 0.0f);
  int gaps = static_cast<int>(std::ceil(2 * reach / r));
  for (int i = 0; i <= gaps; ++i) {
    float x = gaps == 0 ? at.x : at.x - reach + 2 * reach * static_cast<float>(i) / static_cast<float>(gaps);
    for (platform::Collider2D* c : platform::Physics2D::OverlapCircleAll({x, at.y}, r, blockLayer))
      if (!c->isTrigger) return true;
  }
  return false;
}

void ChaseMovement::FixedUpdate() {
  platform::GameObject* target = canMove ? Target() : nullptr;
  if (!target) {
    velocity_ = {0, 0};
    return;
  }
  platform::Vec3 p = gameObject()->position();
  platform::Vec2 from{p.x, p.y};
  platform::Vec3 t = target->position();
  platform::Vec2 d{t.x + targetOffset.x - from.x, t.y + targetOffset.y - from.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  platform::Vec2 wanted{0, 0};
  if (len > kArrived) wanted = {d.x / len * speed, d.y / len * speed};
  float dt = platform::Time::fixedDeltaTime;
  // Pressed against a surface it glides along it at once, or rests: no swinging to and fro.
  if (Blocked({from.x + wanted.x * dt, from.y + wanted.y * dt})) velocity_ = AlongSurface(from, wanted);
  else velocity_ = MoveTowards(velocity_, wanted, acceleration * dt);
  Slide(from, {velocity_.x * dt, velocity_.y * dt});
}

platform::Vec2 ChaseMovement::AlongSurface(platform::Vec2 from, platform::Vec2 wanted) const {
  float dt = platform::Time::fixedDeltaTime;
  auto freeStep = [&](platform::Vec2 v) {
    platform::Vec2 at = from;
    return TryStep(at, {v.x * dt, v.y * dt});
  };
  // A target straight across the obstacle starts no glide: it waits there, still.
  float least = kLeastGlide * speed;
  platform::Vec2 alongX{std::copysign(speed, wanted.x), 0};
  platform::Vec2 alongY{0, std::copysign(speed, wanted.y)};
  if (std::abs(wanted.x) >= least && freeStep(alongX)) return alongX;
  if (std::abs(wanted.y) >= least && freeStep(alongY)) return alongY;
  return {0, 0};
}

bool ChaseMovement::TryStep(platform::Vec2& at, platform::Vec2 step) const {
  if (step.x == 0 && step.y == 0) return false;
  // Resting on a corner, a step straight past it would graze it: slip aside by a hair.
  platform::Vec2 aside{step.y != 0 ? kSlip : 0, step.x != 0 ? kSlip : 0};
  for (float side : {0.0f, 1.0f, -1.0f}) {
    platform::Vec2 next{at.x + step.x + aside.x * side, at.y + step.y + aside.y * side};
    if (Blocked(next)) continue;
    at = next;
    return true;
  }
  return false;
}

void ChaseMovement::Slide(platform::Vec2 from, platform::Vec2 step) {
  // One axis at a time, so that a body resting against a surface still moves along it.
  platform::Vec2 to = from;
  if (!TryStep(to, {step.x, 0})) velocity_.x = 0;
  if (!TryStep(to, {0, step.y})) velocity_.y = 0;
  if (to.x == from.x && to.y == from.y) return;
  platform::Vec3 p = gameObject()->position();
  gameObject()->SetPosition({to.x, to.y, p.z});
}
