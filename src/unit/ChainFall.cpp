/*
 * Builds a row of tiles under its object and later makes them give way one by one. Awake fits the
 * trigger area to the row and fills tiles_, which stays empty if the count or the template is
 * unusable. Play starts one Collapse routine, which walks tiles_ in the chosen direction and
 * starts a separate Drop routine for each tile, so several tiles can be twitching or falling at
 * once.
 */
#include "unit/ChainFall.h"

#include <string>

#include "audio/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace {
constexpr float kShakeWidth = 0.06f; ///< how far a twitching tile's art leaves its place
constexpr float kGoneAfter = 2.0f;   ///< seconds a dropped tile falls before it is switched off
} // namespace

const platform::TypeInfo& ChainFall::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ChainFall>("ChainFall", &Component::StaticType())
          .Field<&ChainFall::count>("count")
          .Field<&ChainFall::tile>("tile")
          .Field<&ChainFall::firstDelay>("firstDelay")
          .Field<&ChainFall::interval>("interval")
          .Field<&ChainFall::shakeTime>("shakeTime")
          .Field<&ChainFall::direction>("direction")
          .Field<&ChainFall::startArea>("startArea")
          .Op<&ChainFall::Play>("Play")
          .Build();
  return info;
}

void ChainFall::Awake() {
  if (count < 1) {
    platform::Log::Error(gameObject()->name() + ": ChainFall count must be at least 1, is " + std::to_string(count));
    return;
  }
  // A step anywhere on the row starts it, also a landing past the first tile.
  if (platform::BoxCollider2D* area = startArea.Get()) {
    // For 8 tiles the area is 7.9 wide and centred on x 4, so it spans 0.05 to 7.95 and stops just
    // short of both ends; its underside lies at y 0.
    area->size = {static_cast<float>(count) - 0.1f, 0.3f};
    area->offset = {static_cast<float>(count) * 0.5f, 0.15f};
  }
  auto& rt = platform::Runtime::Current();
  auto tmpl = rt.resources().LoadTemplate(tile.path);
  if (!tmpl.ok()) {
    platform::Log::Error(gameObject()->name() + ": ChainFall tile: " + tmpl.error);
    return;
  }
  for (int i = 0; i < count; ++i) {
    platform::GameObject* t = rt.scene().Instantiate(*tmpl.value, gameObject());
    t->SetName("Tile" + std::to_string(i));
    // Centres run 0.5, 1.5, 2.5 and so on, half a unit below the origin: one-unit tiles have their
    // tops level with it.
    t->SetLocalPosition({static_cast<float>(i) + 0.5f, -0.5f, 0});
    tiles_.emplace_back(t);
  }
}

void ChainFall::Play() {
  if (playing_) return;
  playing_ = true;
  SoundManager::Instance()->PlayAudio("CloudTrap", false, 1);
  StartRoutine(Collapse());
}

platform::Routine ChainFall::Collapse() {
  co_await platform::WaitSeconds(firstDelay);
  const int n = static_cast<int>(tiles_.size());
  for (int k = 0; k < n; ++k) {
    // With 8 tiles and direction -1, k = 0 picks index 7 and k = 7 picks index 0; a direction of 0
    // runs to the right.
    platform::Ref<platform::GameObject> t = tiles_[static_cast<size_t>(direction < 0 ? n - 1 - k : k)];
    // Drop is started, not awaited: at the default times the next tile begins to twitch 0.05 s
    // before this one falls.
    if (t) StartRoutine(Drop(t));
    if (k + 1 < n) co_await platform::WaitSeconds(interval);
  }
}

platform::Routine ChainFall::Drop(platform::Ref<platform::GameObject> tile) {
  platform::GameObject* art = tile ? tile->FindChild("Art") : nullptr;
  // The tile is tested again after each wait, since it may be gone by then.
  for (float shaken = 0; shaken < shakeTime && tile; shaken += platform::Time::deltaTime()) {
    // From rest at x 0 the art goes to +0.06, then swaps sides every frame.
    if (art) art->SetLocalPosition({art->localPosition().x > 0 ? -kShakeWidth : kShakeWidth, 0, 0});
    co_await platform::WaitFrames(1);
  }
  if (!tile) co_return;
  if (art) art->SetLocalPosition({0, 0, 0});
  // No longer kinematic, the body is now moved by the physics.
  if (auto* body = tile->GetComponent<platform::Rigidbody2D>()) body->SetIsKinematic(false);
  co_await platform::WaitSeconds(kGoneAfter);
  if (tile) tile->SetActive(false);
}
