/*
 * Checks that integer settings written through Settings reach an SQLite file and are still right
 * after a reopening, a killed process, a second open copy, a held lock or a file that cannot be
 * used. The fixture builds a path from the process id and test name and captures the log, because
 * log lines are how a test sees what Settings decided about a bad file. Tests that check storage
 * close one Settings or leave it open, then read through a new one, so that the value has to come
 * from disk.
 */
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using platform::Log;
using platform::Settings;

namespace {

// A file that cannot be opened gives an empty string, not an error, so callers that compare
// contents must first know the file was there.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the old content. The parent folder must exist, since a failed open is silent here.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The parts must all occur in one and the same line, in any order; parts spread over two lines do
// not count.
bool AnyCapturedLineHas(const std::vector<std::string>& parts) {
  for (const std::string& line : Log::Captured()) {
    bool all = true;
    for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

class SettingsTest : public ::testing::Test {
protected:
  // The folder is removed but not created again, so a test that writes files by hand must first
  // create it, while the others rely on Settings to make the missing "prefs" folder.
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::temp_directory_path() / ("trickfall-settings-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir_);
    file_ = (dir_ / "prefs" / "settings.db").string();
    Log::StartCapture();
  }
  void TearDown() override {
    Log::StopCapture();
    Log::ClearCaptured();
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(SettingsTest, ValuesSurviveReopening) {
  // Covers both ends of the int range and a key with SQL in it, which must be stored as plain text
  // and not run.
  const std::vector<std::pair<std::string, int>> values = {
      {"musicOn", 1}, {"level", INT_MAX}, {"coins", INT_MIN}, {"x'); DROP TABLE settings; --", 7}, {"", 3}};
  {
    Settings settings(file_);
    // Gives "level" a row first, so the loop below overwrites an existing value (5 becomes
    // INT_MAX) as well as inserting new ones.
    settings.SetInt("level", 5);
    for (const auto& [key, value] : values) settings.SetInt(key, value);
    settings.SetInt("gone", 9);
    settings.DeleteKey("gone");
  }
  Settings settings(file_);
  for (const auto& [key, value] : values) {
    EXPECT_TRUE(settings.HasKey(key)) << key;
    EXPECT_EQ(settings.GetInt(key, -1), value) << key;
  }
  EXPECT_FALSE(settings.HasKey("gone"));
  EXPECT_EQ(settings.GetInt("gone", 4), 4);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SettingsTest, ReadingWithADefaultStoresNothing) {
  {
    Settings settings(file_);
    EXPECT_EQ(settings.GetInt("hintCount", 42), 42);
    EXPECT_FALSE(settings.HasKey("hintCount"));
    // The 42 passed earlier is not remembered: without a default the same missing key reads as 0.
    EXPECT_EQ(settings.GetInt("hintCount"), 0);
  }
  EXPECT_FALSE(Settings(file_).HasKey("hintCount"));
}

TEST_F(SettingsTest, UnreadableFilesAreMovedAsideKeptAndReplacedByAFreshStore) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"garbage bytes",
       [&] {
         // The text is 23 bytes long, so the loop stops after 357 rounds at 8211 bytes.
         std::string garbage;
         while (garbage.size() < 8192) garbage += "this is not a database\n";
         WriteBytes(file_, garbage);
       }},
      {"another schema",
       [&] {
         sqlite3* db = nullptr;
         sqlite3_open(file_.c_str(), &db);
         sqlite3_exec(
             db, "CREATE TABLE settings(name TEXT, value INTEGER); INSERT INTO settings VALUES('musicOn', 0)", nullptr,
             nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  fs::create_directories(fs::path(file_).parent_path());
  std::vector<std::string> originals;
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    // A journal left from the previous case would not belong to the new database. The ".broken-"
    // files stay, because the last loop compares them.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file_ + suffix);
    make();
    originals.push_back(ReadBytes(file_));
    // The SQLite calls in the cases go unchecked; this catches a case that produced no content,
    // which would make the final comparison meaningless.
    ASSERT_FALSE(originals.back().empty());
    Log::ClearCaptured();

    // The count includes the current case, so the first file goes to ".broken-1" and the second to
    // ".broken-2".
    std::string aside = file_ + ".broken-" + std::to_string(originals.size());
    {
      Settings settings(file_);
      EXPECT_TRUE(AnyCapturedLineHas({file_ + " is not a readable settings database", aside}));
      // The second case stored 0 under this name, so getting the default 1 shows that nothing was
      // taken over from the old table.
      EXPECT_EQ(settings.GetInt("musicOn", 1), 1);
      settings.SetInt("musicOn", 0);
    }
    Log::ClearCaptured();
    EXPECT_EQ(Settings(file_).GetInt("musicOn", 1), 0);
    EXPECT_TRUE(Log::Captured().empty());
  }
  // Runs after both cases, so it also proves that the second move did not overwrite the first kept
  // file.
  for (size_t i = 0; i < originals.size(); ++i) {
    EXPECT_TRUE(ReadBytes(file_ + ".broken-" + std::to_string(i + 1)) == originals[i]) << cases[i].first;
  }
}

TEST_F(SettingsTest, UnusableFolderKeepsValuesForTheSessionOnly) {
  fs::create_directories(dir_);
  WriteBytes((dir_ / "blocker").string(), "a file where a folder should be");
  // "blocker" is a regular file, so no folder can be made at that path and the database cannot be
  // opened.
  std::string file = (dir_ / "blocker" / "settings.db").string();

  Settings settings(file);
  EXPECT_TRUE(AnyCapturedLineHas({"cannot use " + file}));
  settings.SetInt("musicOn", 0);
  EXPECT_EQ(settings.GetInt("musicOn", 1), 0);
  EXPECT_EQ(ReadBytes((dir_ / "blocker").string()), "a file where a folder should be");
}

TEST_F(SettingsTest, WriteSurvivesAKillRightAfterItReturns) {
  // The child dies by SIGKILL, so no destructor runs and the database is never closed properly.
  // SetInt alone must have made the value durable.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Settings settings(file_);
    settings.SetInt("progress", 31);
    raise(SIGKILL);
    // Reached only if the signal did not end the child; the exit then fails the WIFSIGNALED check
    // in the parent.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
  // The write is still only in the journal, so reopening exercises recovery.
  EXPECT_TRUE(fs::exists(file_ + "-wal"));

  Settings settings(file_);
  EXPECT_EQ(settings.GetInt("progress", -1), 31);
}

} // namespace

// RaiseInt returns the value that holds afterwards, not the one passed in: 8 is stored, raising to
// 6 still answers 8, and raising to 9 answers 9. Both copies stay open throughout, so the
// comparison has to use the file and not what a copy read earlier.
TEST_F(SettingsTest, ASecondCopyOnTheSameFileNeverLowersProgress) {
  Settings first(file_);
  Settings second(file_);
  EXPECT_EQ(second.RaiseInt("Chapter1MaxLevel", 8), 8);
  // The first copy still believes level 5 is the furthest; its win of level 5 must not undo 8.
  EXPECT_EQ(first.RaiseInt("Chapter1MaxLevel", 6), 8);
  EXPECT_EQ(Settings(file_).GetInt("Chapter1MaxLevel"), 8);
  EXPECT_EQ(first.RaiseInt("Chapter1MaxLevel", 9), 9);
}

TEST_F(SettingsTest, AWriteToAHeldFileWaitsInMemoryAndIsStoredOnceTheFileIsFree) {
  { Settings(file_).SetInt("SoundTovu", 1); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // The second connection keeps the write lock until its COMMIT, so writes from Settings cannot
  // reach the file in between.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Settings settings(file_);
  settings.SetInt("SoundTovu", 2);
  EXPECT_EQ(settings.pendingCount(), 1);
  EXPECT_EQ(settings.GetInt("SoundTovu"), 2) << "the game sees its own write";
  EXPECT_EQ(settings.RaiseInt("Chapter1MaxLevel", 4), 4);
  settings.RetryPending();
  // Pending writes are counted by key: one for SoundTovu and one for Chapter1MaxLevel.
  EXPECT_EQ(settings.pendingCount(), 2) << "still held";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // retries come at most once a second
  settings.RetryPending();
  EXPECT_EQ(settings.pendingCount(), 0);
  EXPECT_EQ(Settings(file_).GetInt("SoundTovu"), 2);
  EXPECT_EQ(Settings(file_).GetInt("Chapter1MaxLevel"), 4);
}

// A database without a settings table is left untouched, and values then last only for the
// session. One whose settings table has the wrong columns is moved aside and replaced. Setting and
// reading a value works in both cases.
TEST_F(SettingsTest, AnotherProgramsDatabaseIsLeftAloneAndAWrongSettingsTableIsMovedAside) {
  fs::create_directories(fs::path(file_).parent_path());
  struct Case {
    const char* what;
    const char* sql;
    bool movedAside;
    const char* message;
  };
  const Case cases[] = {
      {"another program's tables", "CREATE TABLE users(id INTEGER, name TEXT)", false,
       "another program's database (tables users)"},
      {"value stored as text", "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", true,
       "its settings table is (key TEXT key, value TEXT), not ours"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the folder so that numbering starts at ".broken-1" again and no journal is left
    // over.
    for (const auto& entry : fs::directory_iterator(fs::path(file_).parent_path())) fs::remove(entry.path());
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string before = ReadBytes(file_);
    Log::ClearCaptured();
    {
      Settings settings(file_);
      EXPECT_TRUE(AnyCapturedLineHas({c.message}));
      settings.SetInt("musicOn", 0);
      EXPECT_EQ(settings.GetInt("musicOn", 1), 0);
    }
    EXPECT_EQ(fs::exists(file_ + ".broken-1"), c.movedAside);
    if (!c.movedAside) {
      EXPECT_TRUE(ReadBytes(file_) == before) << "not a byte of it changed";
    }
  }
}

TEST_F(SettingsTest, AFileThatMayNotBeReadStaysWhereItIs) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
  { Settings(file_).SetInt("Chapter1MaxLevel", 12); }
  // Missing permission says nothing about the content, so the file must not be treated as broken.
  // Once access is restored, the stored 12 is still there.
  fs::permissions(file_, fs::perms::none);
  {
    Settings settings(file_);
    EXPECT_TRUE(AnyCapturedLineHas({"no permission to read and write it"}));
    EXPECT_FALSE(fs::exists(file_ + ".broken-1"));
  }
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Settings(file_).GetInt("Chapter1MaxLevel"), 12);
}
