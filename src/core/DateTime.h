#pragma once

/// A calendar date and time of day.
struct DateTime {
  int year = 1970;        ///< four digits
  int month = 1;          ///< 1..12
  int day = 1;            ///< 1..31
  int hour = 0;           ///< 0..23
  int minute = 0;         ///< 0..59
  int second = 0;         ///< 0..59
  double millisecond = 0; ///< 0..999.999…, fractions allowed
};
