#pragma once
// Private to its folder: only the sources beside it include it.
#include <vector>

#include "platform/render/Overlay.h"

namespace platform {

struct Pointer;

/// Something the host puts over the whole game (an ad, a banner): drawn over the UI, it sees the
/// pointers before the UI and the world do.
class HostLayer : public Overlay {
public:
  /// Marks the pointers it covers as taken (`takenByUI`) and acts on its own presses.
  virtual void TakePointers(std::vector<Pointer>& pointers) = 0;
  /// Advances `dt` seconds of the host's clock (it runs on while the game's is held).
  virtual void Step(float dt) = 0;
  /// True once it is done; the host screen then takes it away.
  virtual bool finished() const = 0;
  /// True when it covers the game the way a full-screen ad pauses a phone app: the game's clock
  /// stands still while it shows.
  virtual bool coversGame() const { return false; }
};

} // namespace platform
