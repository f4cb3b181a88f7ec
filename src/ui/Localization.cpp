/*
 * Loads one language table into a key-to-text map and answers lookups from it. Awake maps the
 * system language to a table name and SetLanguage reads that table through ReadTable and
 * ReadTexts, which report failure as a non-empty reason. A failed table gives way to English, and
 * failing that to showing the keys. GetString returns a text as stored, while GetFormatString
 * passes it through Compose to fill numbered placeholders.
 */
#include "ui/Localization.h"

#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace {
constexpr const char* kTableExtension = ".txt";

std::string_view Trim(std::string_view s) {
  constexpr std::string_view space = " \t\r\n\v\f";
  size_t begin = s.find_first_not_of(space);
  // Blank input has no first character to cut from, so it yields an empty view.
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(space) - begin + 1);
}

// Turns the two characters backslash and n into one real line break; a backslash before anything
// else is kept.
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

std::vector<TableLine> ReadLines(std::string_view text) {
  std::vector<TableLine> lines;
  size_t start = 0;
  // The bound includes text.size(), which gives one last empty line that is skipped; start then
  // moves past the end and the loop stops.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    // Splits at the first "=" only, so "a = b=c" gives key "a" and value "b=c".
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
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and is not
    // filled in.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
    std::string_view digits =
        close == std::string_view::npos ? std::string_view{} : format.substr(i + 1, close - i - 1);
    // At most three digits, which keeps std::stoul in range; "{}", "{x}" and "{1234}" are copied
    // as written.
    bool isIndex =
        !digits.empty() && digits.size() < 4 && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!isIndex) {
      out += c;
      continue;
    }
    size_t index = std::stoul(std::string(digits));
    if (index < args.size()) out += args[index];
    else {
      // A missing argument leaves the placeholder visible in the text and logs the key: "{2}" with
      // two arguments stays "{2}".
      platform::Log::Error("GetFormatString \"" + key + "\": no argument for {" + std::string(digits) + "}");
      out += format.substr(i, close - i + 1);
    }
    // Jumps to the closing brace. Inserted arguments are not scanned again, so braces inside them
    // stay literal.
    i = close;
  }
  return out;
}
/// Well-formed UTF-8: no stray continuation bytes, no truncated or overlong sequences.
bool ValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: 0xC3 shifted right by 5 is 6, hence 2 bytes. Zero
    // marks a byte that cannot start a sequence.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length check comes before the loop below reads the continuation bytes. 0xC0 and 0xC1
    // could only begin overlong two-byte forms.
    if (n == 0 || i + n > text.size() || (n == 2 && c < 0xC2)) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += n;
  }
  return true;
}
} // namespace

const platform::TypeInfo& Localization::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Localization>("Localization", &Component::StaticType())
          .Field<&Localization::languages>("languages")
          .Op<&Localization::SetLanguage>("SetLanguage")
          .Build();
  return info;
}

// The results must match the last path parts in `languages`, because Table compares them exactly.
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
  const platform::ResourcePath* table = Table(language);
  if (!table) return;
  // Read into a local map, so the current texts stay in place until a table has proved usable.
  std::map<std::string, std::string> texts;
  std::string why = ReadTable(*table, texts);
  if (why.empty()) {
    curLanguageDic = std::move(texts);
    showKeys_ = false;
    return;
  }
  // A blank interface tells the player nothing: English, or at least the keys, and say why.
  platform::Log::UserError("language table \"" + language + "\" " + why + "; showing English instead");
  // Skipped when English itself has just failed, since reading it again would not help.
  if (const platform::ResourcePath* english = Table(kFallbackLanguage); english && language != kFallbackLanguage) {
    if (ReadTable(*english, texts).empty()) {
      curLanguageDic = std::move(texts);
      showKeys_ = false;
      return;
    }
  }
  platform::Log::UserError(
      "language table \"" + std::string(kFallbackLanguage) + "\" is unusable too; showing the text keys");
  // Old texts are dropped so that GetString misses on every key and returns the key itself.
  curLanguageDic.clear();
  showKeys_ = true;
}

const platform::ResourcePath* Localization::Table(std::string_view language) const {
  for (const auto& entry : languages)
    if (BaseName(entry.path) == language) return &entry;
  return nullptr;
}

std::string Localization::ReadTable(
    const platform::ResourcePath& table, std::map<std::string, std::string>& out) const {
  out.clear();
  auto text = platform::Runtime::Current().resources().LoadText(table.path, kTableExtension);
  if (!text.ok()) return "cannot be read (" + text.error + ")";
  return ReadTexts(BaseName(table.path), text.value, out);
}

std::string Localization::ReadTexts(
    std::string_view language, std::string_view text, std::map<std::string, std::string>& out) {
  out.clear();
  if (!ValidUtf8(text)) return "is not UTF-8 text";
  std::string values;
  for (const TableLine& line : ReadLines(text)) {
    // Gathers the raw values for the single log entry written after the loop.
    values += line.value + "\n";
    if (out.contains(line.key))
      platform::Log::Error(
          "language table \"" + std::string(language) + "\": key \"" + line.key + "\" repeated, the later line wins");
    out[line.key] = LineBreaks(line.value);
  }
  // A file holding only headings or remarks counts as a failure, which sends SetLanguage to its
  // fallback.
  if (out.empty()) return "has no texts";
  platform::Log::Info(values);
  return "";
}

std::string Localization::GetString(const std::string& key) const {
  auto it = curLanguageDic.find(key);
  if (it != curLanguageDic.end()) return it->second;
  // A key missing from a loaded table gives an empty text, whereas GetFormatString uses the key.
  return showKeys_ ? key : std::string();
}

std::string Localization::GetFormatString(const std::string& key, const std::vector<std::string>& p) const {
  auto it = curLanguageDic.find(key);
  // The key serves as the format when no text is found, so placeholders inside it are filled too.
  return Compose(it == curLanguageDic.end() ? key : it->second, p, key);
}
