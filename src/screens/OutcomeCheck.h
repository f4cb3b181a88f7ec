#pragma once

/// The replay check "outcome": "is" "win" or "lose" (the result screen is up with that result)
/// or "playing" (the level has not ended).
class OutcomeCheck {
public:
  static void Add();
};
