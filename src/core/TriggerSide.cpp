/*
 * Works out which side of an object another body is on, in two ways. Entered compares the two
 * positions, weighed by box ratios that the caller gets from Proportions beforehand and passes in;
 * Touched reads the first contact's normal. Both log a decided side and return None without a log
 * line. No state is kept between calls.
 */
#include "core/TriggerSide.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

ETriggerDirection TriggerSide::FromPositions(
    platform::Vec3 self, platform::Vec3 other, float widthHeight, float heightWidth) {
  // The offset runs from self to other, so positive x means the other object is to the right.
  // Depth is dropped.
  platform::Vec2 v = (other - self).xy();
  float length = v.Length();
  // Coinciding centres have no direction, and the division below would give NaN.
  if (length == 0) return ETriggerDirection::None;
  v = v / length;
  // Each axis is divided by its own ratio. For a box 2 wide and 1 high the ratios are 2 and 0.5,
  // so an offset of (3, 1) compares 1.5 with 2, before the common length, and gives Top.
  float a = std::fabs(v.x / widthHeight);
  float b = std::fabs(v.y / heightWidth);
  if (a > b) return v.x >= 0 ? ETriggerDirection::Right : ETriggerDirection::Left;
  if (a < b) return v.y >= 0 ? ETriggerDirection::Top : ETriggerDirection::Bottom;
  // An exact tie between the axes stays undecided.
  return ETriggerDirection::None;
}

ETriggerDirection TriggerSide::FromNormal(platform::Vec2 normal) {
  if (normal.y == -1) return ETriggerDirection::Top;
  if (normal.y == 1) return ETriggerDirection::Bottom;
  // The normal points away from where the other body came from: +x means it came from the left,
  // as -y means it came from above. Sides agree with those found from positions.
  if (normal.x == 1) return ETriggerDirection::Left;
  if (normal.x == -1) return ETriggerDirection::Right;
  return ETriggerDirection::None;
}

std::string TriggerSide::LogName(ETriggerDirection side) {
  switch (side) {
    case ETriggerDirection::Right: return "Right";
    case ETriggerDirection::Left: return "Left";
    case ETriggerDirection::Top: return "Top";
    case ETriggerDirection::Bottom: return "Bot";
    case ETriggerDirection::None: return "";
  }
  return "";
}

// Mind the order: heightWidth comes first here but second in FromPositions and Entered, and two
// swapped floats still compile.
void TriggerSide::Proportions(const platform::GameObject& object, float& heightWidth, float& widthHeight) {
  // Set before the checks, so both early returns leave neutral ratios that are valid divisors.
  heightWidth = 1;
  widthHeight = 1;
  const platform::Collider2D* collider = object.GetComponent<platform::Collider2D>();
  if (!collider) {
    platform::Log::Error("trigger " + object.name() + " has no collider box: proportions stay 1");
    return;
  }
  platform::Vec2 size = collider->bounds().size();
  // A zero side would make one ratio a division by zero and the other a zero divisor in
  // FromPositions.
  if (size.x <= 0 || size.y <= 0) {
    platform::Log::Error("trigger " + object.name() + " has an empty collider box: proportions stay 1");
    return;
  }
  heightWidth = size.y / size.x;
  widthHeight = size.x / size.y;
}

ETriggerDirection TriggerSide::FromContact(const platform::Collision2D& contact) {
  return contact.contacts.empty() ? ETriggerDirection::None : FromNormal(contact.contacts.front().normal);
}

ETriggerDirection TriggerSide::Entered(
    const platform::GameObject& self, const platform::GameObject& other, float widthHeight, float heightWidth) {
  ETriggerDirection side = FromPositions(self.position(), other.position(), widthHeight, heightWidth);
  if (side != ETriggerDirection::None) platform::Log::Info("Hit From " + LogName(side));
  return side;
}

ETriggerDirection TriggerSide::Touched(const platform::Collision2D& contact) {
  ETriggerDirection side = FromContact(contact);
  switch (side) {
    case ETriggerDirection::Top: platform::Log::Info("++++++++++++++从上方碰撞"); break;
    case ETriggerDirection::Bottom: platform::Log::Info("++++++++++++++从下方碰撞"); break;
    case ETriggerDirection::Left: platform::Log::Info("++++++++++++++从左边碰撞"); break;
    case ETriggerDirection::Right: platform::Log::Info("++++++++++++++从右边碰撞"); break;
    case ETriggerDirection::None: break;
  }
  return side;
}
