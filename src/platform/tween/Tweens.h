#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/runtime/Service.h"
#include "platform/tween/Tween.h"

namespace platform {

class GameObject;
class Object;
class Tilemap;
class TweenState;
struct TweenTrack;

/// Runs every tween at the tween stage of the frame, in game time.
/// The makers below start the tween at once (default ease OutQuad, one loop, auto-kill on) and
/// capture the start value when it first runs, after its delay. A null object gives an inactive tween.
class Tweens final : public Service {
public:
  void StepTweens(float dt) override;
  /// Tweens alive (playing, paused, or finished and kept).
  int count() const { return static_cast<int>(tweens_.size()); }
  /// The service of the current runtime, or null.
  static Tweens* Instance();

  // --- position -----------------------------------------------------------
  static Tween MoveTo(GameObject* object, Vec3 world, float duration);
  static Tween MoveXTo(GameObject* object, float worldX, float duration);
  static Tween MoveYTo(GameObject* object, float worldY, float duration);
  static Tween LocalMoveTo(GameObject* object, Vec3 local, float duration);
  static Tween LocalMoveXTo(GameObject* object, float localX, float duration);
  static Tween LocalMoveYTo(GameObject* object, float localY, float duration);
  /// Through `worldPoints` from where the object is, straight segments at constant speed.
  static Tween PathTo(GameObject* object, std::vector<Vec3> worldPoints, float duration);

  // --- rotation and scale --------------------------------------------------
  /// Turns by `eulerDegrees` about the world axes, relative to the rotation at start.
  static Tween RotateBy(GameObject* object, Vec3 eulerDegrees, float duration);
  /// Turns the local rotation to `eulerDegrees` the shortest way.
  static Tween LocalRotateTo(GameObject* object, Vec3 eulerDegrees, float duration);
  static Tween ScaleTo(GameObject* object, float uniformScale, float duration);
  static Tween ScaleTo(GameObject* object, Vec3 localScale, float duration);

  // --- colours -------------------------------------------------------------
  static Tween ColorTo(Tilemap* map, Color end, float duration);
  static Tween FadeTo(Tilemap* map, float alpha, float duration);
  /// Fades only the alpha of a colour read and written through `get` / `set`.
  static Tween FadeTo(
      std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration,
      Object* target = nullptr);

  /// Any float, Vec2, Vec3 or Color read and written through `get` / `set`. With a `target`, the
  /// tween ends when the target is destroyed; without one it runs until it completes or is killed.
  template <class T>
  static Tween
  To(std::function<std::type_identity_t<T>()> get, std::function<void(std::type_identity_t<T>)> set, T end,
     float duration, Object* target = nullptr);

private:
  static Tween Make(Object* target, TweenTrack track, float duration);
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace platform
