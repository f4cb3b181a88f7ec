#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Numbers and times as text, and text tables and lists read into values.
class UtilText {
public:
  static std::string NumFormatting(int num);
  static std::string GetStringByTime(int sec);
  static std::optional<std::vector<int>> ConventStringList2IntList(const std::vector<std::string>* strList);
  static std::vector<int> ConventString2IntBySplitSign(const std::string& splitStr, char sign);
  static std::map<std::string, std::string> GetDicFromText(const std::string& path);
  static std::map<std::string, std::string> String2Map(const std::vector<std::string>& lines);
};
