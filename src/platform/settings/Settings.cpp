#include "platform/settings/Settings.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {

namespace {
namespace fs = std::filesystem;

// Why a store could not be opened; `fileAtFault` means the file's content is the cause,
// so it is moved aside rather than left to fail again on the next start.
struct OpenError {
  std::string reason;
  bool fileAtFault = false;
};

bool IsBadFileCode(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::optional<OpenError> Fail(sqlite3* handle, bool fileAtFault = false) {
  int code = sqlite3_errcode(handle);
  return OpenError{sqlite3_errmsg(handle), fileAtFault || IsBadFileCode(code)};
}

std::optional<OpenError> Exec(sqlite3* handle, const char* sql) {
  if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
  return Fail(handle);
}

// Runs a one-row query and hands back its first column as text.
std::optional<OpenError> QueryText(sqlite3* handle, const char* sql, std::string& out) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) return Fail(handle);
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    out = text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_ROW) return Fail(handle);
  return std::nullopt;
}

std::optional<OpenError> Prepare(sqlite3* handle, const char* sql, sqlite3_stmt*& out) {
  if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK) {
    return std::nullopt;
  }
  // Missing table, missing column or no unique key: not our schema.
  return Fail(handle, (sqlite3_errcode(handle) & 0xff) == SQLITE_ERROR);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Renames the file (and SQLite's companion files, so a stale journal cannot leak into the
// fresh store) to the first free "<file>.broken-<n>". Returns the new name, or empty.
std::string MoveAside(const std::string& file, std::string& reason) {
  int n = 1;
  while (Exists(file + ".broken-" + std::to_string(n))) ++n;
  std::string aside = file + ".broken-" + std::to_string(n);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    reason = ec.message();
    return {};
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (Exists(file + suffix)) fs::rename(file + suffix, aside + suffix, ec);
  }
  return aside;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL.
  sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Clears a cached statement on scope exit: keeps no read open and no key pointer bound.
struct StatementUse {
  sqlite3_stmt* statement;
  ~StatementUse() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

} // namespace

struct Settings::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* raise = nullptr;

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    sqlite3_finalize(get);
    sqlite3_finalize(set);
    sqlite3_finalize(remove);
    sqlite3_finalize(raise);
    sqlite3_close(handle);
  }
  std::optional<OpenError> Open(const std::string& file, bool fileExisted);
  std::optional<OpenError> PrepareStatements();
  std::optional<OpenError> CheckSchema(bool& fresh);
};

std::optional<OpenError> Settings::Db::Open(const std::string& file, bool fileExisted) {
  // A permission problem is not a broken file: moving it aside would lose the progress in it.
  if (fileExisted && file != ":memory:" && ::access(file.c_str(), R_OK | W_OK) != 0)
    return OpenError{std::string("no permission to read and write it (") + std::strerror(errno) + ")"};
  int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Fail(handle, fileExisted && (rc & 0xff) == SQLITE_CANTOPEN);
  if (sqlite3_db_readonly(handle, "main") == 1) return OpenError{"the file is read-only"};
  // A second copy of the game may hold the file; a write then waits in memory, never the frame.
  sqlite3_busy_timeout(handle, static_cast<int>(kWriteWait.count()));
  // Everything up to the schema check only reads, so a file moved aside keeps its bytes.
  std::string check;
  if (auto error = QueryText(handle, "PRAGMA quick_check", check)) return error;
  if (check != "ok") return OpenError{"integrity check: " + check, true};
  bool fresh = false;
  if (auto error = CheckSchema(fresh)) return error;
  if (!fresh) {
    if (auto error = PrepareStatements()) return error;
  }
  // WAL with FULL sync makes each commit reach the disk before the write returns.
  if (auto error = Exec(handle, "PRAGMA journal_mode=WAL")) return error;
  if (auto error = Exec(handle, "PRAGMA synchronous=FULL")) return error;
  if (!fresh) return std::nullopt;
  if (auto error = Exec(
          handle,
          "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
          " WITHOUT ROWID")) {
    return error;
  }
  return PrepareStatements();
}

// Ours is one table, settings(key TEXT PRIMARY KEY, value INTEGER). Another program's database
// is refused untouched; a settings table of another shape is ours gone wrong and moved aside.
std::optional<OpenError> Settings::Db::CheckSchema(bool& fresh) {
  sqlite3_stmt* tables = nullptr;
  if (sqlite3_prepare_v2(handle, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &tables, nullptr) !=
      SQLITE_OK)
    return Fail(handle);
  std::vector<std::string> names;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(tables)) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
  sqlite3_finalize(tables);
  if (rc != SQLITE_DONE) return Fail(handle);
  fresh = names.empty();
  std::string foreign;
  for (const std::string& name : names)
    if (name != "settings") foreign += (foreign.empty() ? "" : ", ") + name;
  if (!foreign.empty())
    return OpenError{"it is another program's database (tables " + foreign + "); leaving it untouched"};
  if (fresh) return std::nullopt;
  sqlite3_stmt* columns = nullptr;
  if (sqlite3_prepare_v2(handle, "SELECT name, type, pk FROM pragma_table_info('settings')", -1, &columns, nullptr) !=
      SQLITE_OK)
    return Fail(handle);
  std::string shape;
  while (sqlite3_step(columns) == SQLITE_ROW)
    shape +=
        std::string(shape.empty() ? "" : ", ") + reinterpret_cast<const char*>(sqlite3_column_text(columns, 0)) + " " +
        reinterpret_cast<const char*>(sqlite3_column_text(columns, 1)) + (sqlite3_column_int(columns, 2) ? " key" : "");
  sqlite3_finalize(columns);
  if (shape != "key TEXT key, value INTEGER") return OpenError{"its settings table is (" + shape + "), not ours", true};
  return std::nullopt;
}

std::optional<OpenError> Settings::Db::PrepareStatements() {
  if (auto error = Prepare(handle, "SELECT value FROM settings WHERE key = ?1", get)) return error;
  if (auto error = Prepare(
          handle,
          "INSERT INTO settings(key, value) VALUES(?1, ?2)"
          " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
          set)) {
    return error;
  }
  if (auto error = Prepare(
          handle,
          "INSERT INTO settings(key, value) VALUES(?1, ?2)"
          " ON CONFLICT(key) DO UPDATE SET value = max(value, excluded.value) RETURNING value",
          raise)) {
    return error;
  }
  return Prepare(handle, "DELETE FROM settings WHERE key = ?1", remove);
}

Settings::Settings(const std::string& file) : file_(file) {
  fs::path path(file);
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  bool existed = Exists(path);

  auto db = std::make_unique<Db>();
  std::optional<OpenError> error = db->Open(file, existed);
  if (error && error->fileAtFault) {
    db.reset(); // closed before the file is renamed
    std::string reason;
    std::string aside = MoveAside(file, reason);
    if (aside.empty()) {
      error->reason += "; could not move it aside: " + reason;
    } else {
      Log::UserError(
          "settings: " + file + " is not a readable settings database (" + error->reason + "); moved it to " + aside +
          " and starting on defaults");
      db = std::make_unique<Db>();
      error = db->Open(file, false);
    }
  }
  if (!error) {
    db_ = std::move(db);
    return;
  }
  Log::UserError(
      "settings: cannot use " + file + " (" + error->reason + "); changes are kept only until the game closes");
  db = std::make_unique<Db>();
  if (!db->Open(":memory:", false)) db_ = std::move(db);
}

Settings::~Settings() {
  if (!db_ || pending_.empty()) return;
  // Closing: a last, longer wait for the file rather than losing what the player did.
  sqlite3_busy_timeout(db_->handle, 2000);
  RetryPendingNow();
  for (const auto& [key, write] : pending_)
    Log::UserError("settings: '" + key + "' could not be stored in " + file_ + ": another program holds the file");
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
  if (!db_) return defaultValue;
  auto waiting = pending_.find(key);
  if (waiting != pending_.end() && !waiting->second.raise) return waiting->second.value;
  int stored = defaultValue;
  {
    StatementUse use{db_->get};
    BindKey(use.statement, key);
    if (sqlite3_step(use.statement) == SQLITE_ROW && sqlite3_column_type(use.statement, 0) == SQLITE_INTEGER) {
      sqlite3_int64 value = sqlite3_column_int64(use.statement, 0);
      if (value >= INT_MIN && value <= INT_MAX) stored = static_cast<int>(value);
    }
  }
  if (waiting == pending_.end()) return stored;
  return std::max(stored, waiting->second.value);
}

void Settings::SetInt(std::string_view key, int value) { Keep(std::string(key), {value, false}); }

int Settings::RaiseInt(std::string_view key, int value) {
  if (!db_) return value;
  Keep(std::string(key), {value, true});
  return std::max(value, GetInt(key, value));
}

void Settings::Keep(const std::string& key, Pending write) {
  if (!db_) return;
  if (auto it = pending_.find(key); it != pending_.end()) {
    // A later raise keeps the larger of the two; anything else replaces what was waiting.
    if (write.raise && it->second.raise) write.value = std::max(write.value, it->second.value);
    it->second = write;
    return;
  }
  if (Write(key, write)) return;
  if (pending_.empty()) failingSince_ = std::chrono::steady_clock::now();
  pending_[key] = write;
  Log::Error("settings: " + file_ + " is held by another program; '" + key + "' is kept and will be stored later");
}

bool Settings::Write(const std::string& key, const Pending& write) {
  StatementUse use{write.raise ? db_->raise : db_->set};
  BindKey(use.statement, key);
  sqlite3_bind_int(use.statement, 2, write.value);
  int rc = sqlite3_step(use.statement);
  while (rc == SQLITE_ROW) rc = sqlite3_step(use.statement);
  if (rc == SQLITE_DONE) return true;
  int primary = sqlite3_errcode(db_->handle) & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return false;
  Log::UserError("settings: could not store '" + key + "' in " + file_ + ": " + sqlite3_errmsg(db_->handle));
  return true; // not a lock: retrying would fail the same way
}

void Settings::RetryPending() {
  if (pending_.empty()) return;
  auto now = std::chrono::steady_clock::now();
  if (now - lastRetry_ < std::chrono::seconds(1)) return;
  lastRetry_ = now;
  RetryPendingNow();
  if (pending_.empty()) {
    if (told_) Log::UserError("settings: " + file_ + " is free again; progress is stored");
    told_ = false;
    return;
  }
  if (told_ || now - failingSince_ < kTellAfter) return;
  told_ = true;
  Log::UserError(
      "settings: " + file_ + " has been held by another program for " + std::to_string(kTellAfter.count()) + " s; " +
      std::to_string(pending_.size()) + " change(s) not stored yet, still trying");
  if (notice_) notice_("Progress is not saved yet: another program is using the save file.");
}

void Settings::RetryPendingNow() {
  for (auto it = pending_.begin(); it != pending_.end();)
    it = Write(it->first, it->second) ? pending_.erase(it) : std::next(it);
}

bool Settings::HasKey(std::string_view key) const {
  if (!db_) return false;
  if (pending_.contains(key)) return true;
  StatementUse use{db_->get};
  BindKey(use.statement, key);
  return sqlite3_step(use.statement) == SQLITE_ROW;
}

void Settings::DeleteKey(std::string_view key) {
  if (!db_) return;
  if (auto it = pending_.find(key); it != pending_.end()) pending_.erase(it);
  StatementUse use{db_->remove};
  BindKey(use.statement, key);
  if (sqlite3_step(use.statement) == SQLITE_DONE) return;
  Log::UserError(
      "settings: could not delete '" + std::string(key) + "' in " + file_ + ": " + sqlite3_errmsg(db_->handle));
}

std::string Settings::DefaultFile() {
  if (char* folder = SDL_GetPrefPath("Tovu", "Trickfall")) {
    std::string file = std::string(folder) + "settings.db";
    SDL_free(folder);
    return file;
  }
  // SDL found neither XDG_DATA_HOME nor HOME: the account's home folder, as XDG would have it.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path folder;
  if (xdg && *xdg) folder = xdg;
  else if (home && *home) folder = fs::path(home) / ".local/share";
  else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
    folder = fs::path(user->pw_dir) / ".local/share";
  else folder = fs::temp_directory_path();
  std::string file = (folder / "Tovu/Trickfall/settings.db").string();
  Log::UserError("settings: HOME is not set; progress is stored in " + file);
  return file;
}

} // namespace platform
