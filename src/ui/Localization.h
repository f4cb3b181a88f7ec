#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/reflect/ValueType.h"

/// Player-visible texts by key, from the table of the system's language, loaded once at creation.
/// A table is UTF-8 "key = value" lines; lines without "=" are headings or remarks; "\n" in a
/// value is a line break.
class Localization : public Singleton<Localization> {
  TF_COMPONENT(Localization)
public:
  /// The language tables (.txt); each is known by the last part of its path.
  std::vector<platform::ResourcePath> languages = {
      {"Localization/Chinese-S"}, {"Localization/Chinese-T"}, {"Localization/English"}};
  std::map<std::string, std::string> curLanguageDic; ///< key → text of the loaded language

  /// Picks the table from the system language, before any screen asks for a text.
  void Awake() override;
  /// Loads the table named `language`; an unknown name leaves the texts as they are.
  void SetLanguage(std::string language);
  /// The text of `key`; "" when it is missing (the key itself when no table could be read).
  std::string GetString(const std::string& key) const;
  /// The text of `key` (or the key itself when missing) with "{0}", "{1}"… replaced by `p`.
  std::string GetFormatString(const std::string& key, const std::vector<std::string>& p) const;

  /// "Chinese-S", "Chinese-T" or "English" for a system language name.
  static std::string LanguageName(std::string_view systemLanguage);
  /// Reads a table's text into `out`; "" when it holds texts, else what is wrong with it.
  static std::string ReadTexts(
      std::string_view language, std::string_view text, std::map<std::string, std::string>& out);

private:
  /// The table shown when the chosen one is unreadable, empty or garbled.
  static constexpr std::string_view kFallbackLanguage = "English";
  const platform::ResourcePath* Table(std::string_view language) const;
  /// Fills `out` from the table; "" when it holds texts, else what is wrong with it.
  std::string ReadTable(const platform::ResourcePath& table, std::map<std::string, std::string>& out) const;

  bool showKeys_ = false; ///< no table could be read: texts show their keys
};
