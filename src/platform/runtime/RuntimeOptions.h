#pragma once
#include <string>

namespace platform {

/// How the runtime is started; filled from the command line or by tests.
struct RuntimeOptions {
  std::string dataDir;      ///< data folder; empty: the built-in assets folder
  std::string settingsFile; ///< settings store; empty: the user's preference folder
  bool headless = false;    ///< SDL dummy drivers, deterministic audio, no window
  bool window = true;       ///< open a window (off for tests without rendering)
  bool drawEveryFrame =
      true;               ///< draw the picture each frame; off for runs that only read state (screenshots still draw)
  int screenWidth = 1334; ///< initial screen size in pixels
  int screenHeight = 750; ///< initial screen size in pixels
  std::string platform = "desktop"; ///< "desktop" or "android" (android code paths against the host bridge)
  std::string language;             ///< system language override ("" = ask the platform)
  std::string channel;              ///< distribution channel override ("" = the build's configuration)
  bool debug = false;               ///< force the debug build's behaviour (log on)
  float webTimeout = 10.0f;         ///< seconds after which a web request is given up
  std::string
      userDataDir; ///< the user's data folder (external storage, persistent data); empty: ~/.local/share/trickfall
  std::string webCaFile; ///< certificates trusted by web requests; empty: the system's
};

} // namespace platform
