#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(TRICKFALL_DATA_DIR).parent_path() / "src";

/// Which folders the files of each folder may include (docs/architecture.md draws the same).
const std::map<std::string, std::set<std::string>> kMayUse = {
    {"platform", {"platform"}},
    {"core", {"core", "platform"}},
    {"audio", {"audio", "core", "platform"}},
    {"ui", {"ui", "core", "platform"}},
    {"ads", {"ads", "ui", "core", "platform"}},
    {"store", {"store", "ui", "core", "platform"}},
    {"unit", {"unit", "audio", "ui", "core", "platform"}},
    {"scripting", {"scripting", "unit", "audio", "ui", "core", "platform"}},
    {"screens", {"screens", "ads", "store", "unit", "audio", "ui", "core", "platform"}},
};

/// The two files that tie every section together: the controller that drives the screens, the
/// ads and the player unit, and the one list of every section's types.
const std::set<std::string> kOverEverything = {"core/GameCtrl.cpp", "core/GameTypes.cpp"};

const std::regex kQuoted(R"re(^\s*#\s*include\s*"([a-z]+)/([^"]+)")re");
const std::regex kThirdParty(R"re(^\s*#\s*include\s*<(SDL|box2d|sqlite3|curl|openssl|spdlog|nlohmann)[^>]*>)re");
const std::string kPrivateMark = "// Private to its folder";

struct Include {
  std::string file; ///< the including file, from src/
  int line;
  std::string folder; ///< the included file's top folder
  std::string path;   ///< the included file, from src/
};

std::vector<Include> Includes(std::vector<std::string>& thirdParty) {
  std::vector<Include> out;
  for (const auto& e : fs::recursive_directory_iterator(kSource)) {
    if (e.path().extension() != ".h" && e.path().extension() != ".cpp" && e.path().extension() != ".inl") continue;
    std::string file = fs::relative(e.path(), kSource).generic_string();
    std::ifstream in(e.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, kQuoted)) out.push_back({file, n, m[1], m[1].str() + "/" + m[2].str()});
      if (std::regex_search(text, kThirdParty)) thirdParty.push_back(file);
    }
  }
  return out;
}

std::string Folder(const std::string& file) { return file.substr(0, file.find('/')); }
std::string Dir(const std::string& file) { return file.substr(0, file.rfind('/')); }

bool IsPrivate(const std::string& header) {
  std::ifstream in(kSource / header);
  std::string line;
  for (int n = 0; n < 3 && std::getline(in, line); ++n)
    if (line.rfind(kPrivateMark, 0) == 0) return true;
  return false;
}

TEST(FolderRules, EachFolderIncludesOnlyWhatItMayUse) {
  std::vector<std::string> thirdParty;
  std::vector<Include> includes = Includes(thirdParty);
  ASSERT_GT(includes.size(), 500u);
  for (const Include& inc : includes) {
    std::string from = Folder(inc.file);
    if (from == "app" || kOverEverything.count(inc.file)) continue;
    auto rule = kMayUse.find(from);
    ASSERT_NE(rule, kMayUse.end()) << "src/" << from << " has no rule in this test and docs/architecture.md";
    EXPECT_TRUE(rule->second.count(inc.folder))
        << inc.file << ":" << inc.line << " includes " << inc.path << ": " << from << " may not use " << inc.folder;
  }
  // The libraries under the runtime stay out of sight of the game: no game file includes them,
  // nor a runtime header that does. The program itself (app) may: the designer's overlay draws
  // with Dear ImGui over SDL.
  std::set<std::string> seenByGame;
  for (const Include& inc : includes)
    if (Folder(inc.file) != "platform" && Folder(inc.file) != "app") seenByGame.insert(inc.path);
  for (const std::string& file : thirdParty)
    if ((Folder(file) != "platform" && Folder(file) != "app") || seenByGame.count(file))
      ADD_FAILURE() << file << " includes a third-party header where game code sees it";
}

TEST(FolderRules, PrivateHeadersStayInTheirFolder) {
  std::vector<std::string> thirdParty;
  std::map<std::string, bool> privacy;
  int privateHeaders = 0;
  for (const Include& inc : Includes(thirdParty)) {
    auto [it, fresh] = privacy.try_emplace(inc.path, false);
    if (fresh) {
      it->second = fs::exists(kSource / inc.path) && IsPrivate(inc.path);
      privateHeaders += it->second;
    }
    if (!it->second) continue;
    EXPECT_EQ(Dir(inc.file), Dir(inc.path))
        << inc.file << ":" << inc.line << " includes " << inc.path << ", which is private to src/" << Dir(inc.path);
  }
  EXPECT_GT(privateHeaders, 20);
}

} // namespace
