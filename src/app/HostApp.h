#pragma once

namespace platform {
class Runtime;
}

/// The desktop's stand-in for the Android application's own class "{identifier}.App":
/// "GetChannel" answers the build's channel, "Share" puts the text on the clipboard and logs
/// it, "OpenOnHYKB" opens the title's page of the HYKB store in the browser. Also the share
/// plug-in: its texts go to the clipboard and the shared picture's folder is shown.
class HostApp {
public:
  static void Install(platform::Runtime& runtime);
};
