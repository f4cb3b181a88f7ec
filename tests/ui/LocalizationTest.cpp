/*
 * Checks how language tables are read, chosen and replaced when broken, and that the shipped
 * tables agree with each other. The first fixture writes small tables into a folder of its own and
 * restarts the runtime for each language, so table text must be set before Start is called. The
 * later tests use the game's real tables, once through Localization and once by reading the files
 * directly, which also shows keys that a loaded dictionary would merge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "UiFixture.h"
#include "platform/host/HostBridge.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "ui/Localization.h"
#include "ui/LocalizationMeshText.h"
#include "ui/LocalizationText.h"

namespace {

/// A data folder of its own with small tables in all three languages.
class LocalizationTables : public RuntimeFixture {
protected:
  // Runs as part of SetUp and reads the members below, so each Start writes the tables anew from
  // their current values.
  void Configure(platform::RuntimeOptions& o) override {
    std::filesystem::path data = dir_ / "data";
    std::filesystem::create_directories(data / "Localization");
    Write(data / "Localization/English.txt", english.c_str());
    Write(data / "Localization/Chinese-S.txt", chineseS.c_str());
    Write(data / "Localization/Chinese-T.txt", "Hello = 您好\n");
    o.dataDir = data.string();
    o.language = language;
  }
  static void Write(const std::filesystem::path& file, const char* text) {
    // Binary mode keeps the bytes as given, so the mixed line ends and the invalid UTF-8 reach the
    // reader unchanged on every platform.
    std::ofstream(file, std::ios::binary) << text;
  }
  /// A fresh runtime whose system language is `lang`.
  Localization* Start(const std::string& lang) {
    // Must be set before SetUp, which passes it to the new runtime through Configure. The old
    // runtime is released first, so the two never exist side by side.
    language = lang;
    rt.reset();
    SetUp();
    UiTypes::Register(rt->types());
    return Localization::Instance();
  }
  std::string language = "English";
  // Five of these lines give keys. The heading and the remark have no equals sign, line ends are
  // mixed on purpose, and Two holds a backslash and an n, which the reader turns into a real line
  // break.
  std::string english =
      "[Heading]\r\n"
      "Hello = Hello\r\n"
      "Sum = 1 + 1 = 2\n"
      "  \tPadded\t =   spaced out \t\n"
      "Two = first\\nsecond\n"
      "Greet = Hi {0}, you have {1} stars\n"
      "a remark without the sign\n";
  std::string chineseS = "Hello = 你好\n";
};

TEST_F(LocalizationTables, TableLinesSplitAtTheFirstEqualsSignAndAreTrimmed) {
  Localization* loc = Start("en-GB");
  EXPECT_EQ(loc->GetString("Hello"), "Hello");
  EXPECT_EQ(loc->GetString("Sum"), "1 + 1 = 2");
  EXPECT_EQ(loc->GetString("Padded"), "spaced out");
  EXPECT_EQ(loc->GetString("Two"), "first\nsecond");
  EXPECT_EQ(loc->GetString("Missing"), "");
  EXPECT_EQ(loc->curLanguageDic.size(), 5u) << "headings and remarks are not keys";
}

// A table without a single text counts as broken, just like one that is not UTF-8. The English
// text and its key are both "Hello", so the logged message is what tells the fallback to English
// from the fallback to keys.
TEST_F(LocalizationTables, BrokenTablesFallBackToEnglishThenToTheKeysAndSaySo) {
  struct Case {
    const char* what;
    const char* chinese; ///< the Chinese-S table's text
    const char* english; ///< the English table's text
    const char* hello;   ///< what "Hello" shows
    const char* message; ///< part of the error
  };
  const Case cases[] = {
      {"empty", "", "Hello = Hello\n", "Hello", "\"Chinese-S\" has no texts; showing English instead"},
      {"garbled", "\xff\xfeHello = \xc3\x28\n", "Hello = Hello\n", "Hello", "\"Chinese-S\" is not UTF-8 text"},
      {"both broken", "", "no sign here\n", "Hello", "\"English\" is unusable too; showing the text keys"},
  };
  for (const Case& c : cases) {
    chineseS = c.chinese;
    english = c.english;
    // Capture has to begin before Start, because the tables are loaded and the errors written
    // while the runtime comes up.
    platform::Log::StartCapture();
    Localization* loc = Start("zh-CN");
    EXPECT_EQ(loc->GetString("Hello"), c.hello) << c.what;
    bool said = false;
    for (const std::string& line : platform::Log::Captured()) said |= line.find(c.message) != std::string::npos;
    EXPECT_TRUE(said) << c.what;
  }
}

// Plain zh and zh-Hans lead to Chinese-S, while zh-TW and a Hant script tag lead to Chinese-T. A
// language without a table, such as ja-JP, gets English.
TEST_F(LocalizationTables, SystemLanguagePicksTheTable) {
  struct Case {
    const char* locale;
    const char* hello;
  };
  for (Case c :
       {Case{"zh-CN", "你好"}, Case{"zh-Hans", "你好"}, Case{"zh", "你好"}, Case{"zh-TW", "您好"},
        Case{"zh-Hant-HK", "您好"}, Case{"ja-JP", "Hello"}, Case{"en-US", "Hello"}}) {
    platform::Log::StartCapture();
    EXPECT_EQ(Start(c.locale)->GetString("Hello"), c.hello) << c.locale;
    EXPECT_TRUE(platform::Log::WasWritten("language :" + platform::HostBridge::Get().SystemLanguage())) << c.locale;
    platform::Log::StopCapture();
  }
}

TEST_F(LocalizationTables, UnknownLanguageLeavesTheTextsAsTheyAre) {
  Localization* loc = Start("en");
  loc->SetLanguage("Klingon");
  EXPECT_EQ(loc->GetString("Hello"), "Hello");
  // With no languages listed even a known name cannot be found, and the dictionary already loaded
  // must survive that too.
  loc->languages.clear();
  loc->SetLanguage("English");
  EXPECT_EQ(loc->GetString("Hello"), "Hello");
}

TEST_F(LocalizationTables, FormatStringFillsPlaceholdersAndFallsBackToTheKey) {
  Localization* loc = Start("en");
  EXPECT_EQ(loc->GetFormatString("Greet", {"Ann", "3"}), "Hi Ann, you have 3 stars");
  // This is not a key in the table, so the string itself serves as the format.
  EXPECT_EQ(loc->GetFormatString("Level {0} of {1}", {"2", "30"}), "Level 2 of 30");
  EXPECT_EQ(loc->GetFormatString("Greet", {"Ann"}), "Hi Ann, you have {1} stars") << "a missing argument stays visible";
}

// The keys are set before the first frame, since the components look their text up when they
// start.
TEST_F(LocalizationTables, TextComponentsTakeTheirTextAtStart) {
  Start("zh-CN");
  platform::GameObject* label = scene().CreateObject("Label");
  auto* text = label->AddComponent<platform::Text>();
  label->AddComponent<LocalizationText>()->key = "Hello";
  platform::GameObject* sign = scene().CreateObject("Sign");
  auto* mesh = sign->AddComponent<platform::TextMesh>();
  sign->AddComponent<LocalizationMeshText>()->key = "Hello";
  platform::GameObject* blank = scene().CreateObject("Blank");
  auto* unknown = blank->AddComponent<platform::Text>();
  unknown->text = "placeholder";
  blank->AddComponent<LocalizationText>()->key = "NoSuchKey";
  // There is no text component beside this one; its start has to cope with having nothing to fill.
  scene().CreateObject("Bare")->AddComponent<LocalizationText>()->key = "Hello";
  Frames(1);
  EXPECT_EQ(text->text, "你好");
  EXPECT_EQ(mesh->text, "你好");
  EXPECT_EQ(unknown->text, "") << "a missing key shows nothing";
}

/// The game's own tables.
using GameTables = UiFixture;

TEST_F(GameTables, EveryLanguageHasEveryKeyTheGameAsksFor) {
  std::vector<std::string> asked = {
      "GameName",      "BtnPlay",  "ResultWin", "ResultLose",    "TipPanel_Ads",
      "TipPanel_Skip", "ComeSoon", "Dialog_OK", "Dialog_Cancel", "Dialog_Title"};
  // These keys are spelled this way in the tables, so the spelling must change in both places or
  // not at all.
  for (int chapter = 1; chapter <= 5; ++chapter) asked.push_back("ChpaterName" + std::to_string(chapter));
  Localization* loc = Localization::Instance();
  std::map<std::string, std::string> english;
  for (const char* language : {"English", "Chinese-S", "Chinese-T"}) {
    loc->SetLanguage(language);
    for (const auto& key : asked) EXPECT_NE(loc->GetString(key), "") << language << ": " << key;
    // Filled on the first pass only, so English has to stay first in the list for the others to be
    // compared with it.
    if (english.empty()) english = loc->curLanguageDic;
    // Maps iterate in key order, so equal key sets give equal vectors and a failure prints both
    // lists.
    std::vector<std::string> keys, englishKeys;
    for (const auto& [key, value] : loc->curLanguageDic) keys.push_back(key);
    for (const auto& [key, value] : english) englishKeys.push_back(key);
    EXPECT_EQ(keys, englishKeys) << language << " has the same keys as English";
  }
}

} // namespace

TEST(LanguageTables, TheThreeTablesHoldTheSameKeysEachOnce) {
  std::map<std::string, std::set<std::string>> keys;
  for (const char* table : {"English", "Chinese-S", "Chinese-T"}) {
    std::ifstream in(std::filesystem::path(TRICKFALL_DATA_DIR) / "Localization" / (std::string(table) + ".txt"));
    for (std::string line; std::getline(in, line);) {
      size_t eq = line.find(" = ");
      // Skips headings and remarks; rfind with position 0 matches only at the start of the line.
      if (eq == std::string::npos || line.rfind("[", 0) == 0) continue;
      // insert reports false in second when the key was there already, which is how a repeated
      // line is caught.
      EXPECT_TRUE(keys[table].insert(line.substr(0, eq)).second) << table << ": " << line.substr(0, eq) << " twice";
    }
  }
  for (const auto& [table, set] : keys) {
    std::vector<std::string> missing;
    // Collects the English keys that this table lacks; both inputs must be sorted, as a std::set
    // is. With none missing, equal sizes below also rule out extra keys.
    std::set_difference(
        keys["English"].begin(), keys["English"].end(), set.begin(), set.end(), std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << table << " lacks " << (missing.empty() ? "" : missing.front());
    EXPECT_EQ(set.size(), keys["English"].size()) << table;
  }
}
