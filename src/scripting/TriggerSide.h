#pragma once
#include <string>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "scripting/ETriggerDirection.h"

namespace platform { class GameObject; }

/// Which side of a trigger's object another object came from (or left by).
class TriggerSide {
public:
  /// From the two positions, weighed by the box's proportions; None when undecided.
  static ETriggerDirection FromPositions(platform::Vec3 self, platform::Vec3 other, float widthHeight,
                                         float heightWidth);
  /// From a contact normal pointing from the other body towards this one; only exact axes count.
  static ETriggerDirection FromNormal(platform::Vec2 normal);
  /// "Right", "Left", "Top", "Bot" as the game's log lines spell them; empty for None.
  static std::string LogName(ETriggerDirection side);
  /// Height ÷ width and width ÷ height of the object's collider box, 1 when it has none.
  static void Proportions(const platform::GameObject& object, float& heightWidth, float& widthHeight);
};
