/*
 * Gathers stateless helpers for links, text, dates, lists, digests, pictures and layer masks. Text
 * tables flow from GetDicFromText through String2Map, and number lists from Split through
 * ParseInt; bad input there is logged or skipped, not thrown. The two first-entry checks are the
 * exception to statelessness: they read and write the runtime's settings, so asking changes the
 * next answer. Links need a live Main instance, and settings and resources need a current runtime.
 */
#include "core/Util.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "core/EChannelType.h"
#include "core/Main.h"
#include "platform/files/Digest.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/settings/Settings.h"

using platform::Log;

namespace {
platform::Settings& Store() { return platform::Runtime::Current().settings(); }

std::tm LocalNow() {
  // localtime_r fills the caller's own struct, so no shared static buffer is involved.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The whole text must be a number: "12a", " 12", "+12", an empty string and a value too large for
// int are each logged and give 0. "-12" is accepted.
int ParseInt(const std::string& text) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    Log::Error("not a whole number: \"" + text + "\"");
    return 0;
  }
  return value;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Keeps empty pieces, so n separators give n + 1 parts: "1,,2" becomes "1", "" and "2", and an
// empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char sign) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(sign, start)) != std::string::npos; start = at + 1) parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}
} // namespace

void Util::OpenOnMarket(const std::string& bundleId) {
  // The base address and "details?id=" are joined as they are, so the base must bring its own
  // separator.
  platform::HostBridge::Get().OpenUrl(Main::Instance()->marketDetailsUrl() + "details?id=" + bundleId);
}

void Util::JionQQ() { platform::HostBridge::Get().OpenUrl(Main::Instance()->qqGroupUrl()); }

void Util::MoreGame() {
  Main* main = Main::Instance();
  platform::HostBridge::Get().OpenUrl(main->developerPage(main->channelType == EChannelType::HYKB));
}

// Two digits is a minimum width, not a limit: 5 gives "05" and 123 gives "123".
std::string Util::NumFormatting(int num) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", num);
  return buf;
}

// 3725 seconds gives "01:02:05". Hours do not wrap at a day, so 90000 gives "25:00:00".
std::string Util::GetStringByTime(int sec) {
  return NumFormatting(sec / 3600) + ":" + NumFormatting((sec % 3600) / 60) + ":" + NumFormatting(sec % 60);
}

bool Util::DateTimeLimit(int year, int month, int day) {
  std::tm now = LocalNow();
  // Packing the date as yyyymmdd makes number order match calendar order: 5 March 2024 becomes
  // 20240305, above 20240229.
  int today = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
  return today >= year * 10000 + month * 100 + day;
}

std::int64_t Util::DateTime2Mesc(const DateTime& d) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0.
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  t.tm_hour = d.hour;
  t.tm_min = d.minute;
  t.tm_sec = d.second;
  // timegm reads the fields as UTC, whatever the device's time zone.
  double ms = static_cast<double>(timegm(&t)) * 1000.0 + d.millisecond;
  return static_cast<std::int64_t>(std::nearbyint(ms));
}

DateTime Util::Msec2DateTime(std::int64_t t) {
  // Rounds down for negative times too, as plain division would round towards zero. For t = -1
  // this gives second -1, and the remainder below is 999 ms rather than a negative number.
  std::time_t seconds = static_cast<std::time_t>(t >= 0 ? t / 1000 : (t - 999) / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
          static_cast<double>(t - static_cast<std::int64_t>(seconds) * 1000)};
}

bool Util::IsIntExistArray(int val, const std::vector<int>* arr) {
  if (!arr) return false;
  for (int v : *arr)
    if (v == val) return true;
  return false;
}

// A null list gives nullopt, which differs from an empty list. Unreadable entries stay in as 0, so
// positions match the input.
std::optional<std::vector<int>> Util::ConventStringList2IntList(const std::vector<std::string>* strList) {
  if (!strList) return std::nullopt;
  std::vector<int> out;
  for (const auto& s : *strList) out.push_back(ParseInt(s));
  return out;
}

std::vector<int> Util::ConventString2IntBySplitSign(const std::string& splitStr, char sign) {
  std::vector<std::string> parts = Split(splitStr, sign);
  // The pointer is never null here, so the optional always holds a list.
  return *ConventStringList2IntList(&parts);
}

std::map<std::string, std::string> Util::GetDicFromText(const std::string& path) {
  auto text = platform::Runtime::Current().resources().LoadText(path, ".txt");
  if (!text.ok()) {
    Log::Error(text.error);
    return {};
  }
  std::vector<std::string> lines;
  std::string line;
  for (char c : text.value) {
    // Either character ends a line, so a CRLF pair adds an empty line, which String2Map skips for
    // having no '='.
    if (c == '\r' || c == '\n') { lines.push_back(line); line.clear(); }
    else line += c;
  }
  // The last line may have no line break after it.
  lines.push_back(line);
  return String2Map(lines);
}

std::map<std::string, std::string> Util::String2Map(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> out;
  for (const auto& line : lines) {
    std::vector<std::string> parts = Split(line, '=');
    // Lines without '=' are skipped. For "a=b=c" the value is "b", and a repeated key keeps its
    // last value.
    if (parts.size() < 2) continue;
    out[Trim(parts[0])] = Trim(parts[1]);
  }
  return out;
}

// Length of the path from currentPos through the points in order: from the origin by (3,0,0) to
// (3,4,0) it is 3 + 4 = 7. An empty list gives 0.
float Util::Vector3ListDistance(const std::vector<platform::Vec3>& vList, platform::Vec3 currentPos) {
  float total = 0;
  platform::Vec3 from = currentPos;
  for (const auto& p : vList) {
    total += platform::Vec3::Distance(from, p);
    from = p;
  }
  return total;
}

std::string Util::GetMD5HashFromFile(const std::string& filePath) {
  auto digest = platform::Digest::Md5OfFile(filePath);
  if (!digest.ok()) {
    Log::Error(digest.error);
    return "";
  }
  return digest.value;
}

std::optional<platform::Picture> Util::GetCamViewTex(const platform::Camera* cam) {
  if (!cam) return std::nullopt;
  return cam->RenderToImage(platform::Screen::width() / 2, platform::Screen::height() / 2);
}

void Util::SaveTexToPng(const platform::Picture* tex, const std::string& pngPath) {
  if (!tex || pngPath.empty()) return;
  tex->SavePng(pngPath);
}

void Util::SetGreyWithChildren(platform::GameObject* go, bool changeGrey) {
  if (!go) return;
  for (auto* image : go->GetComponentsInChildren<platform::Image>(true)) image->SetGrey(changeGrey);
  for (auto* text : go->GetComponentsInChildren<platform::Text>(true)) text->SetGrey(changeGrey);
}

void Util::SetGrey(platform::GameObject* go, bool changeGrey) {
  if (!go) return;
  if (auto* image = go->GetComponent<platform::Image>()) image->SetGrey(changeGrey);
  if (auto* text = go->GetComponent<platform::Text>()) text->SetGrey(changeGrey);
}

// True once per local calendar day: the first call stores the date, so a second call that day
// returns false. UtilDates uses the same keys, so a call to either uses up the day's answer for
// both.
bool Util::IsTodayFirstEnterGame() {
  std::tm now = LocalNow();
  int y = now.tm_year + 1900, m = now.tm_mon + 1, d = now.tm_mday;
  auto& s = Store();
  // The default 0 matches no real month or day, so a fresh install counts as a first entry. An
  // earlier date, after the clock is set back, also counts as new.
  if (s.GetInt("lastEnterYear", 0) == y && s.GetInt("lastEnterMonth", 0) == m && s.GetInt("lastEnterDay", 0) == d)
    return false;
  s.SetInt("lastEnterYear", y);
  s.SetInt("lastEnterMonth", m);
  s.SetInt("lastEnterDay", d);
  return true;
}

// The first call marks the entry as done, so callers that need the answer twice must keep it.
bool Util::IsFirstEnterGame() {
  int n = Store().GetInt("IsFirstEnterGame", 0);
  if (n > 0) return false;
  Store().SetInt("IsFirstEnterGame", n + 1);
  return true;
}

bool Util::IsInLayerMask(int layer, platform::LayerMask layerMask) {
  // Wraps the layer into 0..31, since shifting by more is undefined: 33 becomes 1 and -1 becomes
  // 31.
  int bit = ((layer % 32) + 32) % 32;
  return (layerMask.bits >> bit) & 1u;
}
