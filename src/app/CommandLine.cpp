/*
 * Turns the program's arguments into a CommandLine record in one pass from left to right. Options
 * that take a value go through a shared helper that also steps over it, and the first mistake ends
 * the pass with a message in error. Two adjustments follow the loop, since they depend on the
 * final values: a screenshot gets a frame count, and an unknown language becomes English with a
 * warning. The list must hold options alone, as a program name in front would be an unknown
 * argument.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string>

namespace {
/// Beyond the largest phone or monitor; a larger frame would take gigabytes.
constexpr int kMaxScreenSide = 8192;

// Accepts a whole, non-negative decimal number: "30" passes, while "30s" stops before the end and
// "-3" fails the last test. out may already be changed when the answer is false.
bool ToInt(const std::string& text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

/// The language tables, by name, or a system locale tag ("en_GB", "zh_TW").
bool KnownLanguage(const std::string& name) {
  for (const char* table : {"English", "Chinese-S", "Chinese-T"})
    if (name == table) return true;
  // rfind with position 0 can match just at the start, so "en_GB" passes and "fr_en" does not.
  return name.rfind("en", 0) == 0 || name.rfind("zh", 0) == 0;
}
} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  // Moves i onto the value, so the loop's own ++i then reaches the next option.
  auto value = [&](size_t& i, std::string& out) {
    // An empty value would quietly mean "the default" (the user's own settings file, a run without end).
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      cl.error = args[i] + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") cl.headless = true;
    else if (a == "--debug") cl.debug = true;
    else if (a == "--check-levels") cl.checkLevels = cl.headless = true;
    else if (a == "--help" || a == "-h") cl.help = true;
    else if (a == "--frames") {
      std::string n;
      // 0 is accepted here and differs from the default -1, which means no limit.
      if (value(i, n) && !ToInt(n, cl.frames)) cl.error = "--frames needs a whole number, got \"" + n + "\"";
    } else if (a == "--level") value(i, cl.level);
    else if (a == "--replay") {
      value(i, cl.replay);
      cl.headless = true;
    } else if (a == "--screenshot") {
      value(i, cl.screenshot);
      cl.headless = true;
    } else if (a == "--record") value(i, cl.record);
    else if (a == "--trace") value(i, cl.trace);
    else if (a == "--size") {
      std::string size;
      size_t x = std::string::npos;
      // For "1334x750", x is 4 and the halves are "1334" and "750"; a missing value leaves x at
      // npos and ends in the same message as a malformed one.
      if (value(i, size)) x = size.find('x');
      if (x == std::string::npos || !ToInt(size.substr(0, x), cl.width) || !ToInt(size.substr(x + 1), cl.height) ||
          cl.width < 1 || cl.height < 1 || cl.width > kMaxScreenSide || cl.height > kMaxScreenSide)
        cl.error =
            "--size needs WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxScreenSide) + ", got \"" +
            size + "\"";
    } else if (a == "--data") value(i, cl.dataDir);
    else if (a == "--settings") value(i, cl.settingsFile);
    else if (a == "--describe") {
      value(i, cl.describe);
      cl.headless = true;
    } else if (a == "--first-scene") value(i, cl.firstScene);
    else if (a == "--channel") value(i, cl.channel);
    else if (a == "--lang") value(i, cl.language);
    else if (a == "--platform") {
      if (value(i, cl.platform) && cl.platform != "desktop" && cl.platform != "android")
        cl.error = "--platform is desktop or android, got \"" + cl.platform + "\"";
    } else cl.error = "unknown argument \"" + a + "\"";
  }
  // Waits for the end of the loop because --frames may come after --screenshot; an explicit
  // --frames 0 is kept.
  if (cl.error.empty() && !cl.screenshot.empty() && cl.frames < 0) cl.frames = 1;
  // Empty means --lang was not given, which is no cause for a warning.
  if (!cl.language.empty() && !KnownLanguage(cl.language)) {
    cl.warning = "--lang \"" + cl.language + "\" is not a language of the game; using English";
    cl.language = "English";
  }
  return cl;
}

const char* CommandLine::Usage() {
  // The default size quoted below repeats width and height in CommandLine, so change them
  // together.
  return "usage: trickfall [options]\n"
         "  --headless --frames N      run N frames without a window, then exit\n"
         "  --level NAME               start straight in a level\n"
         "  --replay FILE              play an input script headless; exit 0 when its checks hold\n"
         "  --screenshot OUT.png       render headless and write a PNG after --frames N (or the --replay)\n"
         "  --trace PATH               with --replay: print where that object is after each frame\n"
         "  --check-levels             run every level's replays, and its winning run played a\n"
         "                             little off, and report (with --level: that level only)\n"
         "  --record FILE              record your input as a replay (F9 starts/stops one anytime)\n"
         "  --size WxH                 screen size in pixels (default 1334x750)\n"
         "  --data DIR                 data folder (default: the built-in assets)\n"
         "  --settings FILE            settings store (default: the user's preference folder)\n"
         "  --describe TYPE            print a component type's fields and operations\n"
         "  --first-scene NAME         scene to start in (default: Gate on store channels, else Main)\n"
         "  --lang NAME                English, Chinese-S or Chinese-T, or a locale such as zh_TW\n"
         "                             (default: the system's; anything else falls back to English)\n"
         "  --channel NAME --platform desktop|android --debug\n";
}
