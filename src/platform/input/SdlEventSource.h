#pragma once
// Private to its folder: only the sources beside it include it.
#include <cstdint>
#include <map>
#include <string_view>

namespace platform {

class Input;

/// Reads SDL's event queue into the input service: keys, mouse, fingers and the window's quit.
class SdlEventSource {
public:
  SdlEventSource();
  ~SdlEventSource();
  SdlEventSource(const SdlEventSource&) = delete;
  SdlEventSource& operator=(const SdlEventSource&) = delete;

  /// Hands every pending event to `input`.
  void Poll(Input& input);
  /// True for a name a key press is reported by (SDL's key name without spaces).
  static bool IsKeyName(std::string_view name);

private:
  /// SDL's finger ids are large and reused; pointers get small ids from 1 up (0 is the mouse).
  int PointerId(std::int64_t finger, bool allocate);

  bool ready_ = false;
  std::map<std::int64_t, int> fingers_;
};

} // namespace platform
