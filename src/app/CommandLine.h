#pragma once
#include <string>
#include <vector>

/// What the command line asks of the program.
struct CommandLine {
  bool headless = false;            ///< no window; SDL dummy drivers
  int frames = -1;                  ///< frames to run before exiting (-1: until quit)
  std::string level;                ///< start straight in this level
  std::string replay;               ///< input script to play
  std::string screenshot;           ///< PNG to write after the frames
  int width = 1334;                 ///< screen (window or off-screen) width in pixels
  int height = 750;                 ///< screen height in pixels
  std::string record;               ///< record the player's input into this replay file
  std::string trace;                ///< with a replay: object path whose position is printed each frame
  std::string dataDir;              ///< data folder
  std::string settingsFile;         ///< settings store
  std::string describe;             ///< print this component type's fields and operations
  std::string firstScene;           ///< scene to start in
  std::string channel;              ///< distribution channel override
  std::string language;             ///< language table override
  std::string platform = "desktop"; ///< "desktop" or "android"
  bool debug = false;               ///< debug build behaviour (log on)
  bool checkLevels = false;         ///< replay every level's scripts
  bool help = false;                ///< print usage
  std::string error;                ///< set when the arguments are not understood
  std::string warning;              ///< set when an argument was replaced by a default

  static CommandLine Parse(const std::vector<std::string>& args);
  static const char* Usage();
};
