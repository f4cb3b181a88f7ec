/*
 * Makes tweens for positions, rotations, scales, colours and plain values, and steps them. Each
 * factory describes its value as a TweenTrack and hands it to Make, which wraps it in a TweenState
 * owned by the service and returns a weak handle. The track's functions hold raw object pointers,
 * so the object is also passed as the target, whose existence the state checks before it uses the
 * track.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/math/Quat.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/TweenTrack.h"

namespace platform {
namespace {

// Not limited to 0..1, so overshooting curves and incremental loops go past the end: from 0 to 10
// at 1.1 gives 11.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
// Unclamped so that Back and Elastic overshoot in colour too.
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

float Distance(float a, float b) { return std::fabs(b - a); }
float Distance(Vec2 a, Vec2 b) { return Vec2::Distance(a, b); }
float Distance(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }
float Distance(Color a, Color b) {
  // Alpha counts as a fourth axis, so a fade from 1 to 0 has length 1 even if the colour stays the
  // same.
  float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
  return std::sqrt(r * r + g * g + bl * bl + al * al);
}

template <class T>
TweenTrack Blend(std::function<T()> get, std::function<void(T)> set, T end) {
  // Shared, so that apply and length read the very value that capture stored, even when the
  // functions are copied.
  auto from = std::make_shared<T>();
  return {[from, get] { *from = get(); }, [from, set, end](float p) { set(Lerp(*from, end, p)); },
          [from, end] { return Distance(*from, end); }};
}

float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// Spherical blend the short way round; `t` outside 0..1 carries on along the same arc.
Quat Slerp(Quat a, Quat b, float t) {
  float d = Dot(a, b);
  // A quaternion and its negative are the same rotation; a negative dot means the long way round,
  // so b is flipped.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa = 1 - t, wb = t;
  // For nearly equal rotations sin(theta) is close to zero and a poor divisor, so the plain
  // weights stay and the normalising below corrects the length.
  if (d < 0.9995f) {
    float theta = std::acos(d);
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  float n = std::sqrt(Dot(q, q));
  return n > 0 ? Quat{q.x / n, q.y / n, q.z / n, q.w / n} : Quat{};
}

float AngleBetween(const Quat& a, const Quat& b) {
  // The absolute value measures the short way round, as Slerp travels it. The cap stops rounding
  // from taking acos out of its range.
  float d = std::min(1.0f, std::fabs(Dot(a, b)));
  // The dot is the cosine of half the angle, hence the 2: d = 0.7071 gives 45 * 2 = 90 degrees.
  return 2 * std::acos(d) * 180.0f / std::numbers::pi_v<float>;
}

/// A polyline measured once at start; positions are found by distance along it.
struct Polyline {
  std::vector<Vec3> points;
  std::vector<float> lengths; ///< distance from the first point to each point

  // Keeps one length per point, starting with 0: (0,0,0), (3,0,0), (3,4,0) give 0, 3, 7.
  void Measure(Vec3 from, const std::vector<Vec3>& rest) {
    points.assign(1, from);
    points.insert(points.end(), rest.begin(), rest.end());
    lengths.assign(1, 0.0f);
    for (size_t i = 1; i < points.size(); ++i)
      lengths.push_back(lengths.back() + Vec3::Distance(points[i - 1], points[i]));
  }
  float total() const { return lengths.back(); }
  // Needs Measure first, which holds because TweenState captures before it applies. With lengths
  // 0, 3, 7, distance 5 falls in the second segment at t = 2 / 4 = 0.5.
  Vec3 At(float distance) const {
    size_t i = 1;
    while (i + 1 < points.size() && lengths[i] < distance) ++i;
    // True when the path has only its start point, so there is no segment to walk.
    if (i >= points.size()) return points.back();
    float segment = lengths[i] - lengths[i - 1];
    // Repeated points make a segment of zero length; t = 1 avoids dividing by it.
    float t = segment > 0 ? (distance - lengths[i - 1]) / segment : 1.0f;
    return Vec3::Lerp(points[i - 1], points[i], t);
  }
};

} // namespace

Tweens* Tweens::Instance() { return Runtime::HasCurrent() ? Runtime::Current().GetService<Tweens>() : nullptr; }

void Tweens::StepTweens(float dt) {
  // Tweens made by callbacks during this pass wait for the next frame.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy of the pointer, because a callback may make a tween and reallocate tweens_ while this
    // one is still in Step.
    std::shared_ptr<TweenState> t = tweens_[i];
    t->Step(dt);
  }
  // Dead tweens are removed only here, so the indexes hold during the pass.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return !t->alive(); });
}

Tween Tweens::Make(Object* target, TweenTrack track, float duration) {
  Tweens* self = Instance();
  if (!self) return {};
  auto state = std::make_shared<TweenState>(target, std::move(track), duration);
  self->tweens_.push_back(state);
  return Tween(state);
}

// type_identity_t keeps get and set out of deduction: T comes from end alone, and lambdas can
// convert to std::function.
template <class T>
Tween Tweens::To(
    std::function<std::type_identity_t<T>()> get, std::function<void(std::type_identity_t<T>)> set, T end,
    float duration, Object* target) {
  // With a null target, whatever get and set touch must outlive the tween, or the tween must be
  // killed first.
  return Make(target, Blend<T>(std::move(get), std::move(set), end), duration);
}
// The template's body is in this source file, so each value type used from other sources needs an
// instantiation here.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float, Object*);
template Tween Tweens::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float, Object*);
template Tween Tweens::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float, Object*);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float, Object*);

Tween Tweens::MoveTo(GameObject* o, Vec3 world, float duration) {
  // Null must be caught here, since Make takes a null target to mean a tween tied to no object.
  if (!o) return {};
  return To<Vec3>([o] { return o->position(); }, [o](Vec3 p) { o->SetPosition(p); }, world, duration, o);
}

Tween Tweens::MoveXTo(GameObject* o, float worldX, float duration) {
  if (!o) return {};
  return To<float>(
      [o] { return o->position().x; },
      [o](float x) {
        // Read afresh on each write, so y and z keep any movement made by other code or by a tween
        // on another axis.
        Vec3 p = o->position();
        p.x = x;
        o->SetPosition(p);
      },
      worldX, duration, o);
}

Tween Tweens::MoveYTo(GameObject* o, float worldY, float duration) {
  if (!o) return {};
  return To<float>(
      [o] { return o->position().y; },
      [o](float y) {
        Vec3 p = o->position();
        p.y = y;
        o->SetPosition(p);
      },
      worldY, duration, o);
}

Tween Tweens::LocalMoveTo(GameObject* o, Vec3 local, float duration) {
  if (!o) return {};
  return To<Vec3>([o] { return o->localPosition(); }, [o](Vec3 p) { o->SetLocalPosition(p); }, local, duration, o);
}

Tween Tweens::LocalMoveXTo(GameObject* o, float localX, float duration) {
  if (!o) return {};
  return To<float>(
      [o] { return o->localPosition().x; },
      [o](float x) {
        Vec3 p = o->localPosition();
        p.x = x;
        o->SetLocalPosition(p);
      },
      localX, duration, o);
}

Tween Tweens::LocalMoveYTo(GameObject* o, float localY, float duration) {
  if (!o) return {};
  return To<float>(
      [o] { return o->localPosition().y; },
      [o](float y) {
        Vec3 p = o->localPosition();
        p.y = y;
        o->SetLocalPosition(p);
      },
      localY, duration, o);
}

Tween Tweens::PathTo(GameObject* o, std::vector<Vec3> worldPoints, float duration) {
  if (!o) return {};
  // Filled in by capture, so the path begins where the object is when the tween first runs, after
  // any delay. Progress is clamped, which keeps overshooting curves on the line.
  auto line = std::make_shared<Polyline>();
  auto points = std::make_shared<std::vector<Vec3>>(std::move(worldPoints));
  TweenTrack track{
      [o, line, points] { line->Measure(o->position(), *points); },
      [o, line](float p) { o->SetPosition(line->At(std::clamp(p, 0.0f, 1.0f) * line->total())); },
      [line] { return line->total(); }};
  return Make(o, std::move(track), duration);
}

Tween Tweens::RotateBy(GameObject* o, Vec3 eulerDegrees, float duration) {
  if (!o) return {};
  auto from = std::make_shared<Quat>();
  // The angles are scaled before they become a quaternion, so full turns survive: 360 degrees at
  // progress 0.5 is 180, where a blend between equal end rotations would not move.
  TweenTrack track{
      [o, from] { *from = o->rotation(); },
      [o, from, eulerDegrees](float p) { o->SetRotation(Quat::FromEuler(eulerDegrees * p) * *from); },
      [eulerDegrees] { return eulerDegrees.Length(); }};
  return Make(o, std::move(track), duration);
}

Tween Tweens::LocalRotateTo(GameObject* o, Vec3 eulerDegrees, float duration) {
  if (!o) return {};
  auto from = std::make_shared<Quat>();
  // Only the final orientation counts, unlike in RotateBy: from no rotation, 270 degrees about one
  // axis turns 90 the other way.
  Quat end = Quat::FromEuler(eulerDegrees);
  TweenTrack track{
      [o, from] { *from = o->localRotation(); }, [o, from, end](float p) { o->SetLocalRotation(Slerp(*from, end, p)); },
      [from, end] { return AngleBetween(*from, end); }};
  return Make(o, std::move(track), duration);
}

Tween Tweens::ScaleTo(GameObject* o, float uniformScale, float duration) {
  return ScaleTo(o, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween Tweens::ScaleTo(GameObject* o, Vec3 localScale, float duration) {
  if (!o) return {};
  return To<Vec3>([o] { return o->localScale(); }, [o](Vec3 s) { o->SetLocalScale(s); }, localScale, duration, o);
}

Tween Tweens::ColorTo(Tilemap* map, Color end, float duration) {
  if (!map) return {};
  return To<Color>([map] { return map->color; }, [map](Color c) { map->SetColor(c); }, end, duration, map);
}

Tween Tweens::FadeTo(Tilemap* map, float alpha, float duration) {
  if (!map) return {};
  return FadeTo([map] { return map->color; }, [map](Color c) { map->SetColor(c); }, alpha, duration, map);
}

Tween Tweens::FadeTo(
    std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration, Object* target) {
  auto getAlpha = [get] { return get().a; };
  // Reads the whole colour on each write and replaces only alpha, so a colour change made
  // meanwhile is kept.
  auto setAlpha = [get, set](float a) {
    Color c = get();
    c.a = a;
    set(c);
  };
  return To<float>(getAlpha, setAlpha, alpha, duration, target);
}

} // namespace platform
