/*
 * Turns shoves into a fading slide along a bounded x track. Each fixed step compares the position
 * with the one stored at the end of the step before, picks the new slide speed, clamps the
 * position and hands the speed to the body. Start must find a forward track and a body; otherwise
 * body_ stays empty and FixedUpdate does nothing.
 */
#include "unit/PushPlatform.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/Time.h"

const platform::TypeInfo& PushPlatform::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<PushPlatform>("PushPlatform", &Component::StaticType())
          .Field<&PushPlatform::minX>("minX")
          .Field<&PushPlatform::maxX>("maxX")
          .Field<&PushPlatform::slowDown>("slowDown")
          .Build();
  return info;
}

void PushPlatform::Start() {
  if (minX > maxX) {
    platform::Log::Error(
        gameObject()->name() + ": PushPlatform track runs backwards (minX " + std::to_string(minX) + " > maxX " +
        std::to_string(maxX) + ")");
    return;
  }
  body_ = gameObject()->GetComponent<platform::Rigidbody2D>();
  if (!body_) {
    platform::Log::Error(gameObject()->name() + ": PushPlatform needs a Rigidbody2D");
    return;
  }
  // On its track: neither falling, nor lifted, nor tipped by whoever stands on it.
  body_->SetConstraints(static_cast<platform::RigidbodyConstraints2D>(
      static_cast<int>(platform::RigidbodyConstraints2D::FreezePositionY) |
      static_cast<int>(platform::RigidbodyConstraints2D::FreezeRotation)));
  lastX_ = gameObject()->position().x;
}

void PushPlatform::FixedUpdate() {
  platform::Rigidbody2D* body = body_.Get();
  if (!body) return;
  platform::Vec3 at = gameObject()->position();
  const float dt = platform::Time::fixedDeltaTime;
  // A push moves it faster than it slides: it takes that speed on; otherwise it slows down.
  float moved = (at.x - lastX_) / dt;
  // Moves towards zero without crossing it: with slowDown 4 and a 0.02 s step, 2 becomes 1.92 and
  // -0.05 becomes 0.
  float slowed = slide_ > 0 ? std::max(0.0f, slide_ - slowDown * dt) : std::min(0.0f, slide_ + slowDown * dt);
  slide_ = std::abs(moved) > std::abs(slowed) ? moved : slowed;
  float x = std::clamp(at.x, minX, maxX);
  if ((x == minX && slide_ < 0) || (x == maxX && slide_ > 0)) slide_ = 0;
  if (x != at.x) gameObject()->SetPosition({x, at.y, at.z});
  // Stores the clamped x, so being pulled back to an end is not read as movement on the next step.
  lastX_ = x;
  body->SetVelocity({slide_, 0});
}
