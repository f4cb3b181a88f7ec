#pragma once

namespace platform { class Runtime; }

/// The desktop's stand-in for the Android application's own class "{identifier}.App":
/// "GetChannel" answers the build's channel, "Share" puts the text on the clipboard and logs
/// it, "OpenOnHYKB" opens the given store address.
class HostApp {
public:
  static void Install(platform::Runtime& runtime);
};
