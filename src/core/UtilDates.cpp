/*
 * Converts between calendar fields and epoch milliseconds, compares today with a date, and detects
 * first entries. The conversions depend only on their input and the time zone, while the entry
 * checks read the settings and record the entry in the same call.
 */
#include "core/UtilDates.h"

#include <cmath>
#include <ctime>

#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"

namespace {
platform::Settings& Store() { return platform::Runtime::Current().settings(); }

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
} // namespace

bool UtilDates::DateTimeLimit(int year, int month, int day) {
  std::tm now = LocalNow();
  // One yyyymmdd number per date lets a single comparison cover year, month and day.
  int today = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
  return today >= year * 10000 + month * 100 + day;
}

std::int64_t UtilDates::DateTime2Mesc(const DateTime& d) {
  std::tm t{};
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  t.tm_hour = d.hour;
  t.tm_min = d.minute;
  t.tm_sec = d.second;
  // timegm takes the fields as UTC; the fractional millisecond part is rounded in the next step.
  double ms = static_cast<double>(timegm(&t)) * 1000.0 + d.millisecond;
  return static_cast<std::int64_t>(std::nearbyint(ms));
}

DateTime UtilDates::Msec2DateTime(std::int64_t t) {
  // Floors negative times so the millisecond remainder stays in 0..999: -1500 gives second -2 and
  // 500 ms.
  std::time_t seconds = static_cast<std::time_t>(t >= 0 ? t / 1000 : (t - 999) / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {
      local.tm_year + 1900,
      local.tm_mon + 1,
      local.tm_mday,
      local.tm_hour,
      local.tm_min,
      local.tm_sec,
      static_cast<double>(t - static_cast<std::int64_t>(seconds) * 1000)};
}

bool UtilDates::IsTodayFirstEnterGame() {
  std::tm now = LocalNow();
  int y = now.tm_year + 1900, m = now.tm_mon + 1, d = now.tm_mday;
  auto& s = Store();
  if (s.GetInt("lastEnterYear", 0) == y && s.GetInt("lastEnterMonth", 0) == m && s.GetInt("lastEnterDay", 0) == d)
    return false;
  // Storing the date here makes later calls today return false.
  s.SetInt("lastEnterYear", y);
  s.SetInt("lastEnterMonth", m);
  s.SetInt("lastEnterDay", d);
  return true;
}

bool UtilDates::IsFirstEnterGame() {
  int n = Store().GetInt("IsFirstEnterGame", 0);
  if (n > 0) return false;
  // From now on the stored value is above 0, so the answer stays false while the settings last.
  Store().SetInt("IsFirstEnterGame", n + 1);
  return true;
}
