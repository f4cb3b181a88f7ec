/*
 * Turns SDL events into injected input: Poll empties SDL's queue, converts names and coordinates,
 * and calls the Input service's Inject methods, so the state changes only when Input applies its
 * own queue. The left mouse button is pointer 0, and fingers get small ids that are held in a map
 * from press to release.
 */
#include "platform/input/SdlEventSource.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

/// Window points (y down) to screen pixels (y up).
Vec2 FromWindow(Uint32 windowId, int x, int y) {
  // With no such window the size stays that of the screen, which makes both scales 1.
  int w = Screen::width(), h = Screen::height();
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
  float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
  // In an 800x600 window on a 1600x1200 pixel screen, the point (200, 150) becomes (400, 1200 -
  // 300) = (400, 900).
  return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

/// Normalised touch coordinates (y down) to screen pixels (y up).
Vec2 FromTouch(float x, float y) {
  return {x * static_cast<float>(Screen::width()), (1 - y) * static_cast<float>(Screen::height())};
}

std::string KeyNameOf(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // SDL's "Left Shift" becomes "LeftShift", the form in which Input stores its keys.
  std::erase(name, ' ');
  return name;
}

int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

} // namespace

bool SdlEventSource::IsKeyName(std::string_view name) {
  for (int code = SDL_SCANCODE_UNKNOWN + 1; code < SDL_NUM_SCANCODES; ++code) {
    std::string known = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    std::erase(known, ' ');
    // Scancodes without a name give an empty string, which must not match an empty query.
    if (!known.empty() && known == name) return true;
  }
  return false;
}

SdlEventSource::SdlEventSource() {
  // The window owner initialises SDL too; subsystem counts keep both alive.
  ready_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  if (!ready_) Log::Error(std::string("input: SDL events unavailable: ") + SDL_GetError());
}

SdlEventSource::~SdlEventSource() {
  if (ready_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Gives a finger the lowest id not in use: with fingers 1 and 2 down, lifting the first makes 1
// free for the next press. Only a press allocates; a move or release of an unknown finger gets -1
// and is dropped by Poll.
int SdlEventSource::PointerId(std::int64_t finger, bool allocate) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  int id = 1;
  auto used = [this](int candidate) {
    return std::any_of(fingers_.begin(), fingers_.end(), [candidate](const auto& f) { return f.second == candidate; });
  };
  while (used(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlEventSource::Poll(Input& input) {
  if (!ready_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The filter comes before the switch, so an event it keeps, even a quit, has no effect here.
    if (input.rawEventFilter() && input.rawEventFilter()(&e)) continue;
    switch (e.type) {
      case SDL_QUIT: Runtime::Current().Quit(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key makes SDL send repeated key-down events; only the first is passed on.
        if (!e.key.repeat) input.InjectKey(KeyNameOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; SDL's mouse copies of them would double them.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int button = ButtonIndex(e.button.button);
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (button == 0) input.InjectPointer(0, FromWindow(e.button.windowID, e.button.x, e.button.y), down);
        else if (button > 0) input.InjectMouseButton(button, down);
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.InjectPointerMove(0, FromWindow(e.motion.windowID, e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // These are finger events that SDL makes from the mouse, which the mouse cases already
        // handle.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        int id = PointerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        Vec2 at = FromTouch(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERMOTION) input.InjectPointerMove(id, at);
        else input.InjectPointer(id, at, e.type == SDL_FINGERDOWN);
        // Freed only after the release is queued under this id. A finger pressed later in the same
        // poll may get the id again, and Input then shows one pointer with both wentUp and
        // wentDown.
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        break;
      }
      default: break;
    }
  }
}

} // namespace platform
