#include "ui/Localization.h"

#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace {
constexpr const char* kTableExtension = ".txt";

std::string_view Trim(std::string_view s) {
  constexpr std::string_view space = " \t\r\n\v\f";
  size_t begin = s.find_first_not_of(space);
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(space) - begin + 1);
}

std::string LineBreaks(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

struct TableLine {
  std::string key;
  std::string value; ///< as written, line-break sequences not yet converted
};

std::vector<TableLine> ReadTable(std::string_view text) {
  std::vector<TableLine> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) continue;
    lines.push_back({std::string(key), std::string(Trim(line.substr(eq + 1)))});
  }
  return lines;
}

std::string_view BaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// Replaces "{n}" with args[n]; "{{" and "}}" are literal braces; anything else stays as written.
std::string Compose(std::string_view format, const std::vector<std::string>& args, const std::string& key) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
    std::string_view digits = close == std::string_view::npos ? std::string_view{} : format.substr(i + 1, close - i - 1);
    bool isIndex = !digits.empty() && digits.size() < 4 && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!isIndex) {
      out += c;
      continue;
    }
    size_t index = std::stoul(std::string(digits));
    if (index < args.size()) out += args[index];
    else {
      platform::Log::Error("GetFormatString \"" + key + "\": no argument for {" + std::string(digits) + "}");
      out += format.substr(i, close - i + 1);
    }
    i = close;
  }
  return out;
}
} // namespace

const platform::TypeInfo& Localization::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<Localization>("Localization", &Component::StaticType())
      .Field<&Localization::languages>("languages")
      .Op<&Localization::SetLanguage>("SetLanguage")
      .Build();
  return info;
}

std::string Localization::LanguageName(std::string_view systemLanguage) {
  if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified") return "Chinese-S";
  if (systemLanguage == "ChineseTraditional") return "Chinese-T";
  return "English";
}

void Localization::Awake() {
  std::string system = platform::HostBridge::Get().SystemLanguage();
  SetLanguage(LanguageName(system));
  platform::Log::Info("language :" + system);
}

void Localization::SetLanguage(std::string language) {
  const platform::ResourcePath* table = nullptr;
  for (const auto& entry : languages)
    if (BaseName(entry.path) == language) {
      table = &entry;
      break;
    }
  if (!table) return;
  auto text = platform::Runtime::Current().resources().LoadText(table->path, kTableExtension);
  if (!text.ok()) {
    platform::Log::Error("language table \"" + language + "\" cannot be read: " + text.error);
    return;
  }
  curLanguageDic.clear();
  std::string values;
  for (const TableLine& line : ReadTable(text.value)) {
    values += line.value + "\n";
    if (curLanguageDic.contains(line.key))
      platform::Log::Error("language table \"" + language + "\": key \"" + line.key + "\" repeated, the later line wins");
    curLanguageDic[line.key] = LineBreaks(line.value);
  }
  platform::Log::Info(values);
}

std::string Localization::GetString(const std::string& key) const {
  auto it = curLanguageDic.find(key);
  return it == curLanguageDic.end() ? std::string() : it->second;
}

std::string Localization::GetFormatString(const std::string& key, const std::vector<std::string>& p) const {
  auto it = curLanguageDic.find(key);
  return Compose(it == curLanguageDic.end() ? key : it->second, p, key);
}
