#include "platform/settings/Settings.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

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
  sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                    SQLITE_STATIC);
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

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    sqlite3_finalize(get);
    sqlite3_finalize(set);
    sqlite3_finalize(remove);
    sqlite3_close(handle);
  }
  std::optional<OpenError> Open(const std::string& file, bool fileExisted);
  std::optional<OpenError> PrepareStatements();
};

std::optional<OpenError> Settings::Db::Open(const std::string& file, bool fileExisted) {
  int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Fail(handle, fileExisted && (rc & 0xff) == SQLITE_CANTOPEN);
  if (sqlite3_db_readonly(handle, "main") == 1) return OpenError{"the file is read-only"};
  // A second copy of the game may hold the file for a moment; that is not a broken file.
  sqlite3_busy_timeout(handle, 2000);
  // Everything up to the schema check only reads, so a file moved aside keeps its bytes.
  std::string check;
  if (auto error = QueryText(handle, "PRAGMA quick_check", check)) return error;
  if (check != "ok") return OpenError{"integrity check: " + check, true};
  std::string objects;
  if (auto error = QueryText(handle, "SELECT count(*) FROM sqlite_schema", objects)) return error;
  bool fresh = objects == "0";
  if (!fresh) {
    if (auto error = PrepareStatements()) return error;
  }
  // WAL with FULL sync makes each commit reach the disk before the write returns.
  if (auto error = Exec(handle, "PRAGMA journal_mode=WAL")) return error;
  if (auto error = Exec(handle, "PRAGMA synchronous=FULL")) return error;
  if (!fresh) return std::nullopt;
  if (auto error = Exec(handle, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
                                " WITHOUT ROWID")) {
    return error;
  }
  return PrepareStatements();
}

// Preparing fails on any schema but ours, so this doubles as the schema check.
std::optional<OpenError> Settings::Db::PrepareStatements() {
  if (auto error = Prepare(handle, "SELECT value FROM settings WHERE key = ?1", get)) return error;
  if (auto error = Prepare(handle,
                           "INSERT INTO settings(key, value) VALUES(?1, ?2)"
                           " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           set)) {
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
      Log::UserError("settings: " + file + " is not a readable settings database (" + error->reason +
                 "); moved it to " + aside + " and starting on defaults");
      db = std::make_unique<Db>();
      error = db->Open(file, false);
    }
  }
  if (!error) {
    db_ = std::move(db);
    return;
  }
  Log::UserError("settings: cannot use " + file + " (" + error->reason +
             "); changes are kept only until the game closes");
  db = std::make_unique<Db>();
  if (!db->Open(":memory:", false)) db_ = std::move(db);
}

Settings::~Settings() = default;

int Settings::GetInt(std::string_view key, int defaultValue) const {
  if (!db_) return defaultValue;
  StatementUse use{db_->get};
  BindKey(use.statement, key);
  if (sqlite3_step(use.statement) != SQLITE_ROW) return defaultValue;
  if (sqlite3_column_type(use.statement, 0) != SQLITE_INTEGER) return defaultValue;
  sqlite3_int64 value = sqlite3_column_int64(use.statement, 0);
  if (value < INT_MIN || value > INT_MAX) return defaultValue;
  return static_cast<int>(value);
}

void Settings::SetInt(std::string_view key, int value) {
  if (!db_) return;
  // A single statement in autocommit mode is its own transaction.
  StatementUse use{db_->set};
  BindKey(use.statement, key);
  sqlite3_bind_int(use.statement, 2, value);
  if (sqlite3_step(use.statement) == SQLITE_DONE) return;
  Log::UserError("settings: could not store '" + std::string(key) + "' in " + file_ + ": " +
             sqlite3_errmsg(db_->handle));
}

bool Settings::HasKey(std::string_view key) const {
  if (!db_) return false;
  StatementUse use{db_->get};
  BindKey(use.statement, key);
  return sqlite3_step(use.statement) == SQLITE_ROW;
}

void Settings::DeleteKey(std::string_view key) {
  if (!db_) return;
  StatementUse use{db_->remove};
  BindKey(use.statement, key);
  if (sqlite3_step(use.statement) == SQLITE_DONE) return;
  Log::UserError("settings: could not delete '" + std::string(key) + "' in " + file_ + ": " +
             sqlite3_errmsg(db_->handle));
}

std::string Settings::DefaultFile() {
  if (char* folder = SDL_GetPrefPath("Tovu", "Trickfall")) {
    std::string file = std::string(folder) + "settings.db";
    SDL_free(folder);
    return file;
  }
  const char* home = std::getenv("HOME");
  fs::path folder = home && *home ? fs::path(home) / ".local/share/trickfall" : fs::path("trickfall");
  return (folder / "settings.db").string();
}

} // namespace platform
