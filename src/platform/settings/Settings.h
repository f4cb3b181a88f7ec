#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Integer settings by key, stored durably in SQLite.
/// A write that returned survives a crash; reads never write. A write never holds up the frame:
/// when another program holds the file it waits in memory (reads see it) and is retried.
class Settings {
public:
  /// How long a write may wait for the file before it is kept for a retry.
  static constexpr std::chrono::milliseconds kWriteWait{20};
  /// How long writes may keep failing before the player is told.
  static constexpr std::chrono::seconds kTellAfter{5};

  /// Opens (or creates) the store at `file`. A file that is not a readable settings database
  /// (garbage, a corrupt database, a settings table of another shape) is moved aside to
  /// `file + ".broken-<n>"` and a new store starts on defaults. A file that may not be read or
  /// written, or that holds another program's tables, is left alone: the game then plays from
  /// memory. Either way the user is told.
  explicit Settings(const std::string& file);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// Stores `value` in one durable transaction.
  void SetInt(std::string_view key, int value);
  /// Stores the larger of `value` and what the file holds, in one transaction, and returns it:
  /// a second copy of the game on the same file can never lower it.
  int RaiseInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  /// Retries writes that found the file held (called once a frame; cheap when none wait).
  void RetryPending();
  /// Writes still waiting for the file.
  int pendingCount() const { return static_cast<int>(pending_.size()); }
  /// Called once when writes have kept failing for `kTellAfter`, with what to tell the player.
  void SetUnsavedNotice(std::function<void(const std::string&)> notice) { notice_ = std::move(notice); }
  /// The store's file.
  const std::string& file() const { return file_; }
  /// The default store: "settings.db" in the user's data folder (XDG rules).
  static std::string DefaultFile();

private:
  struct Db;
  struct Pending {
    int value = 0;      ///< what to store
    bool raise = false; ///< keep the larger of it and the stored value
  };
  /// Writes one value; false when the file is held by another program.
  bool Write(const std::string& key, const Pending& write);
  void Keep(const std::string& key, Pending write);
  /// Tries every waiting write once.
  void RetryPendingNow();

  std::string file_;
  std::unique_ptr<Db> db_;
  std::map<std::string, Pending, std::less<>> pending_;
  std::chrono::steady_clock::time_point failingSince_{};
  std::chrono::steady_clock::time_point lastRetry_{};
  bool told_ = false;
  std::function<void(const std::string&)> notice_;
};

} // namespace platform
