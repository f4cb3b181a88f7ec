/*
 * Formats numbers and durations, and parses number lists and key=value tables. GetDicFromText
 * loads a text resource, cuts it into lines and passes them to String2Map, which splits and trims
 * each one. Parsing does not stop at a bad entry: numbers fall back to 0 with a log line, and
 * lines without '=' are dropped.
 */
#include "core/UtilText.h"

#include <charconv>
#include <cstdio>

#include "platform/data/Resources.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace {
int ParseInt(const std::string& text) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The second test rejects trailing characters that from_chars would leave unread, as in "7x".
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    platform::Log::Error("not a whole number: \"" + text + "\"");
    return 0;
  }
  return value;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  // A text of blanks alone has no first character to cut from.
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& text, char sign) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(sign, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  // The piece after the last separator, empty when the text ends with one.
  parts.push_back(text.substr(start));
  return parts;
}
} // namespace

std::string UtilText::NumFormatting(int num) {
  // Room for the longest 32-bit int, 11 characters with its sign, and the terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", num);
  return buf;
}

std::string UtilText::GetStringByTime(int sec) {
  // 59 seconds gives "00:00:59" and 3600 gives "01:00:00".
  return NumFormatting(sec / 3600) + ":" + NumFormatting((sec % 3600) / 60) + ":" + NumFormatting(sec % 60);
}

std::optional<std::vector<int>> UtilText::ConventStringList2IntList(const std::vector<std::string>* strList) {
  if (!strList) return std::nullopt;
  std::vector<int> out;
  for (const auto& s : *strList) out.push_back(ParseInt(s));
  return out;
}

// "3,x,5" split at ',' gives 3, 0, 5 with one error logged; an empty text gives a single 0, also
// logged.
std::vector<int> UtilText::ConventString2IntBySplitSign(const std::string& splitStr, char sign) {
  std::vector<std::string> parts = Split(splitStr, sign);
  return *ConventStringList2IntList(&parts);
}

std::map<std::string, std::string> UtilText::GetDicFromText(const std::string& path) {
  auto text = platform::Runtime::Current().resources().LoadText(path, ".txt");
  if (!text.ok()) {
    platform::Log::Error(text.error);
    return {};
  }
  std::vector<std::string> lines;
  std::string line;
  for (char c : text.value) {
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
    } else line += c;
  }
  // Adds the text after the last line break, which the loop leaves in `line`.
  lines.push_back(line);
  return String2Map(lines);
}

std::map<std::string, std::string> UtilText::String2Map(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> out;
  for (const auto& line : lines) {
    std::vector<std::string> parts = Split(line, '=');
    if (parts.size() < 2) continue;
    // Blanks around '=' do not count: "a = 1" stores "1" under "a". A later line with the same key
    // replaces the value.
    out[Trim(parts[0])] = Trim(parts[1]);
  }
  return out;
}
