#pragma once
#include <string>

#include "core/ETriggerDirection.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace platform {
class GameObject;
struct Collision2D;
} // namespace platform

/// Which side of a trigger's object another object came from (or left by).
class TriggerSide {
public:
  /// From the two positions, weighed by the box's proportions; None when undecided.
  static ETriggerDirection FromPositions(
      platform::Vec3 self, platform::Vec3 other, float widthHeight, float heightWidth);
  /// From a contact normal pointing from the other body towards this one; only exact axes count.
  static ETriggerDirection FromNormal(platform::Vec2 normal);
  /// From the first contact point's normal; None without contact points.
  static ETriggerDirection FromContact(const platform::Collision2D& contact);
  /// The side an object entering a trigger area came from, with its "Hit From" log line.
  static ETriggerDirection Entered(
      const platform::GameObject& self, const platform::GameObject& other, float widthHeight, float heightWidth);
  /// The side a body that started touching came from, with its log line.
  static ETriggerDirection Touched(const platform::Collision2D& contact);
  /// "Right", "Left", "Top", "Bot" as the game's log lines spell them; empty for None.
  static std::string LogName(ETriggerDirection side);
  /// Height ÷ width and width ÷ height of the object's collider box, 1 when it has none.
  static void Proportions(const platform::GameObject& object, float& heightWidth, float& widthHeight);
};
