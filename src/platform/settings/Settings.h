#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Integer settings by key, stored durably in SQLite.
/// A write that returned survives a crash; reads never write.
class Settings {
public:
  /// Opens (or creates) the store at `file`. A file that is not a readable settings
  /// database is moved aside to `file + ".broken-<n>"`, an error is logged, and a new
  /// store starts on defaults.
  explicit Settings(const std::string& file);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// Stores `value` in one durable transaction.
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  /// The store's file.
  const std::string& file() const { return file_; }
  /// The default store: "settings.db" in the user's preference folder.
  static std::string DefaultFile();

private:
  struct Db;
  std::string file_;
  std::unique_ptr<Db> db_;
};

} // namespace platform
