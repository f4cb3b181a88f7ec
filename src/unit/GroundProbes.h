#pragma once
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/reflect/ValueType.h"

/// The two small probe circles at the bottom corners of a character's box that tell ground.
class GroundProbes {
public:
  /// Moves the probes to the box's bottom corners, `radius` in from the sides and 0.1 below.
  /// The box's horizontal offset is not used.
  static void Place(
      const platform::GameObject& body, const platform::BoxCollider2D& box, platform::GameObject& left,
      platform::GameObject& right, float radius);
  /// Ground (a collider on `mask`) under the left probe, else under the right one.
  static bool Check(
      const platform::GameObject* left, const platform::GameObject* right, float radius, platform::LayerMask mask);
};
