#pragma once
// Private to its folder: only the sources beside it include it.

class b2Body;

namespace platform {

/// Wakes what rests on a body whose shape, type or place just changed, so contacts are renewed.
class ContactWake {
public:
  static void WakeTouching(b2Body* body);
};

} // namespace platform
