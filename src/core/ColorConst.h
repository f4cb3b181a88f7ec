/*
 * Names fixed colour tags as compile-time views of string literals, so they stay valid for the
 * whole run and need no set-up.
 */
#pragma once
#include <string_view>

/// Rich-text colour tags of the form [RRGGBB].
struct ColorConst {
  static constexpr std::string_view RED = "[FF0000]";
  static constexpr std::string_view GREEN = "[01FF00]";
  static constexpr std::string_view BLUE = "[0100FF]";
  static constexpr std::string_view WHITE = "[FFFFFF]";
  // Red is 01, as in GREEN and BLUE, so this is 1, 0, 0 rather than pure black.
  static constexpr std::string_view BLACK = "[010000]";
  static constexpr std::string_view GRAY = "[888888]";
  static constexpr std::string_view BROWN = "[3F2A11]";
  static constexpr std::string_view YELLOW = "[FFFF00]";
  static constexpr std::string_view MIDDLE_YELLOW = "[F3BF6A]";
  static constexpr std::string_view EASY_YELLOW = "[F8E1B5]";
  static constexpr std::string_view BROWN_YELLOW = "[FFD800]";
};
