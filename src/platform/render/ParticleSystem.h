#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"
#include "platform/render/Drawable.h"

namespace platform {

/// Sparks, confetti and puffs: particles emitted from the object's position into the world,
/// in a burst and/or at a rate, each fading and resizing over its life.
class ParticleSystem : public Component, public Drawable {
  TF_COMPONENT(ParticleSystem)
public:
  bool playOnEnable = true;            ///< starts when enabled
  bool looping = false;                ///< repeats every `duration`
  float duration = 1;                  ///< seconds of one emission cycle
  int burstCount = 20;                 ///< particles at the start of each cycle
  float rate = 0;                      ///< particles per second during a cycle
  float lifetime = 1;                  ///< seconds a particle lives
  float startSpeed = 3;                ///< world units per second
  float direction = 90;                ///< degrees, counter-clockwise from +x (90: up)
  float spreadAngle = 360;             ///< width of the emission cone in degrees
  float gravity = 0;                   ///< downward acceleration in world units per second²
  Color startColor;                    ///< colour at birth
  Color endColor{1, 1, 1, 0};          ///< colour at death
  float startSize = 0.2f;              ///< world units at birth
  float endSize = 0.05f;               ///< world units at death
  ResourcePath sprite;                 ///< art of one particle; empty: a filled circle
  int maxParticles = 300;              ///< alive at once
  std::string sortingLayer = "Effect"; ///< draw group
  int sortingOrder = 0;                ///< order within the group

  void Play();
  /// Stops emitting; particles in the air live out their lives.
  void Stop();
  /// Removes every particle at once.
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override { Hide(); }
  void Update() override;

  const std::string& drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return sortingOrder; }
  const GameObject* drawObject() const override { return gameObject(); }
  bool WorldBounds(Painter& painter, Rect& out) override;
  void Draw(Painter& painter) override;

private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };
  void Emit(int count);

  std::vector<Particle> particles_;
  std::minstd_rand random_{1};
  bool playing_ = false;
  float elapsed_ = 0;
  float owed_ = 0; ///< fractional particles of the rate not emitted yet
};

} // namespace platform
