/*
 * Simulates short-lived particles in world space and draws them as sprites or discs. `Play` resets
 * the emission clock and fires a burst; `Update` then moves and ages the particles, drops the
 * expired ones and emits new ones while `playing_` holds. Emission goes through `Emit`, which
 * enforces the cap. `Draw` works out colour and size from each particle's age, so only position,
 * velocity and age are stored.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// The description is built once, on the first call. Running state such as `particles_` and `owed_`
// is not listed in it.
const TypeInfo& ParticleSystem::StaticType() {
  static const TypeInfo info =
      TypeBuilder<ParticleSystem>("ParticleSystem", &Component::StaticType())
          .Field<&ParticleSystem::playOnEnable>("playOnEnable")
          .Field<&ParticleSystem::looping>("looping")
          .Field<&ParticleSystem::duration>("duration")
          .Field<&ParticleSystem::burstCount>("burstCount")
          .Field<&ParticleSystem::rate>("rate")
          .Field<&ParticleSystem::lifetime>("lifetime")
          .Field<&ParticleSystem::startSpeed>("startSpeed")
          .Field<&ParticleSystem::direction>("direction")
          .Field<&ParticleSystem::spreadAngle>("spreadAngle")
          .Field<&ParticleSystem::gravity>("gravity")
          .Field<&ParticleSystem::startColor>("startColor")
          .Field<&ParticleSystem::endColor>("endColor")
          .Field<&ParticleSystem::startSize>("startSize")
          .Field<&ParticleSystem::endSize>("endSize")
          .Field<&ParticleSystem::sprite>("sprite")
          .Field<&ParticleSystem::maxParticles>("maxParticles")
          .Field<&ParticleSystem::sortingLayer>("sortingLayer")
          .Field<&ParticleSystem::sortingOrder>("sortingOrder")
          .Op<&ParticleSystem::Play>("Play")
          .Op<&ParticleSystem::Stop>("Stop")
          .Op<&ParticleSystem::Clear>("Clear")
          .Build();
  return info;
}

void ParticleSystem::OnEnable() {
  Show();
  if (playOnEnable) Play();
}

// Restarts the cycle without clearing, so particles already in the air stay and count towards
// `maxParticles`.
void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0;
  owed_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

// Stops at the cap and drops the rest: with 295 alive, a cap of 300 and a count of 20, five are
// added.
void ParticleSystem::Emit(int count) {
  Vec2 at = gameObject()->position().xy();
  std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // `unit` spans -0.5 to 0.5, so direction 90 with spread 60 gives angles from 60 to 120
    // degrees.
    float a = (direction + unit(random_) * spreadAngle) * std::numbers::pi_v<float> / 180;
    // Varies the speed between 0.75 and 1.25 times `startSpeed`; 3 gives 2.25 to 3.75.
    float speed = startSpeed * (0.75f + 0.5f * (unit(random_) + 0.5f));
    particles_.push_back({at, {std::cos(a) * speed, std::sin(a) * speed}, 0});
  }
}

void ParticleSystem::Update() {
  float dt = Runtime::Current().deltaTime();
  for (Particle& p : particles_) {
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  // Expired particles go before anything is emitted, which frees their places under the cap.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!playing_) return;
  elapsed_ += dt;
  // Carries fractions between frames: at rate 30 and `dt` 0.02, 0.6 is owed and none is emitted;
  // the next frame owes 1.2, emits one and keeps 0.2.
  owed_ += rate * dt;
  int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  if (elapsed_ < duration) return;
  if (!looping) {
    playing_ = false;
    return;
  }
  // Keeps the overshoot instead of resetting to 0, so cycles do not drift with the frame rate.
  elapsed_ -= duration;
  Emit(burstCount);
}

bool ParticleSystem::WorldBounds(Painter& /*painter*/, Rect& out) {
  if (particles_.empty()) return false;
  Vec2 lo = particles_.front().position, hi = lo;
  for (const Particle& p : particles_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
  }
  // Positions are particle centres, so the box grows on each side by the larger of the two sizes.
  float pad = std::max(startSize, endSize);
  out = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
  return true;
}

void ParticleSystem::Draw(Painter& painter) {
  const WorldView& v = painter.view();
  int nw = 0, nh = 0;
  // If no sprite is named or its native size is unavailable, the particles are drawn as discs.
  bool art = !sprite.path.empty() && painter.textures().NativeSize(sprite.path, nw, nh);
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
    Color c = Color::Lerp(startColor, endColor, t);
    float size = (startSize + (endSize - startSize) * t) * v.pixelsPerUnit;
    Vec2 at = v.ToScreen(p.position);
    if (!art) {
      painter.Disc(at, size / 2, c);
      continue;
    }
    // `size` is the height; the width follows the art's proportions, so 64 by 32 art at size 15 is
    // 30 wide.
    float w = size * static_cast<float>(nw) / static_cast<float>(nh);
    SpriteDraw d;
    d.sprite = &sprite.path;
    d.rect = {at.x - w / 2, at.y - size / 2, w, size};
    d.color = c;
    painter.Sprite(d);
  }
}

} // namespace platform
