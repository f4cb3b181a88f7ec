#pragma once
#include <cstdint>

#include "core/DateTime.h"

/// Dates and times, and the first launch of the game and of the day.
class UtilDates {
public:
  /// True when today's local date is on or after year-month-day.
  static bool DateTimeLimit(int year, int month, int day);
  static std::int64_t DateTime2Mesc(const DateTime& date);
  static DateTime Msec2DateTime(std::int64_t t);
  static bool IsTodayFirstEnterGame();
  static bool IsFirstEnterGame();
};
