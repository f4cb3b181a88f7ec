#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/runtime/Service.h"

namespace platform {

class SdlEventSource;

/// Keys by the names data and replays use: SDL's key names without spaces ("Left", "Right",
/// "Up", "Down", "Space", "A".."Z", "0".."9", "Escape", "Return", "F1".."F12", "LeftShift"...).
using KeyName = std::string_view;

/// One finger (or the mouse) on the screen, in screen pixels: origin bottom-left, y up.
struct Pointer {
  int id = 0;             ///< stable while the finger is down; the mouse is id 0
  Vec2 position;          ///< current screen position
  Vec2 pressPosition;     ///< where it went down
  bool held = false;      ///< down now
  bool wentDown = false;  ///< went down this frame
  bool wentUp = false;    ///< went up this frame
  bool takenByUI = false; ///< a UI element took the press; world colliders do not see it
};

/// Keyboard, mouse and touch state for the current frame.
/// Filled from SDL events on the desktop, or by injection from replays, tests and the host.
/// Injected events are queued and applied at the next input poll, in order, so a press and a
/// release between two polls both show in that frame.
class Input final : public Service {
public:
  /// With `readSystemEvents` the poll also reads SDL's event queue (not in headless runs).
  explicit Input(bool readSystemEvents);
  ~Input() override;

  static bool GetKey(KeyName key);
  static bool GetKeyDown(KeyName key);
  static bool GetKeyUp(KeyName key);
  /// A name the keyboard gives ("Left", "Space", "A", "LeftShift", "F9"…).
  static bool IsKeyName(KeyName key);
  /// Sees every system event (an `SDL_Event`) before the game; true keeps it from the game
  /// (a debug window under the pointer takes its clicks).
  using RawEventFilter = std::function<bool(const void* sdlEvent)>;
  void SetRawEventFilter(RawEventFilter filter) { rawFilter_ = std::move(filter); }
  const RawEventFilter& rawEventFilter() const { return rawFilter_; }
  /// Mouse button 0 (left), 1 (right), 2 (middle); touches count as button 0.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Where the mouse or the last moved finger is.
  static Vec2 mousePosition();
  /// Every pointer that is down or went up this frame.
  static const std::vector<Pointer>& pointers();
  /// True once a finger (not the mouse) has touched the screen in this run.
  static bool touchSeen();
  /// Names of the keys that went down (or up) this frame, for recording input.
  std::vector<std::string> KeysChanged(bool wentDown) const;
  /// The input service of the current runtime, or null.
  static Input* Instance();

  // --- injection (replays, tests, the host's touch events) -------------
  void InjectKey(KeyName key, bool down);
  /// A finger (or the mouse's left button, id 0) going down or up at a screen point.
  void InjectPointer(int id, Vec2 screenPosition, bool down);
  void InjectPointerMove(int id, Vec2 screenPosition);
  /// Mouse button 1 (right) or 2 (middle); button 0 is pointer 0.
  void InjectMouseButton(int button, bool down);
  /// The UI marks the pointers it took.
  std::vector<Pointer>& mutablePointers() { return pointers_; }

  void PollInput() override;

private:
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct Event {
    enum class Kind { Key, Pointer, Move, Button } kind;
    std::string key;
    int id = 0;
    Vec2 position;
    bool down = false;
  };
  static constexpr int kButtons = 3;

  void BeginFrame();
  void Apply(const Event& e);
  void ApplyPointer(int id, Vec2 position, bool down);
  Pointer* FindPointer(int id);
  const Edge* FindKey(KeyName key) const;

  std::unique_ptr<SdlEventSource> system_;
  RawEventFilter rawFilter_;
  std::vector<Event> queued_;
  std::map<std::string, Edge, std::less<>> keys_;
  Edge buttons_[kButtons];
  std::vector<Pointer> pointers_;
  Vec2 mousePosition_;
  bool touchSeen_ = false;
};

} // namespace platform
