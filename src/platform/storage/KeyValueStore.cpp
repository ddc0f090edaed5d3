#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Stored in the `type` column; the value column itself has no declared type, so SQLite keeps each value
// in the storage class it was bound with.
enum ValueType : int { kInt = 1, kFloat = 2, kString = 3 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Waits this long for another connection's lock before a statement gives up.
constexpr int kBusyTimeoutMs = 2000;

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Binds text by length, so embedded NULs survive and an empty view is text, not NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Resets a cached statement when a call leaves, so it holds no read lock and no bound copy of a value.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~ResetOnExit() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

struct OpenResult {
  int code = SQLITE_OK;
  std::string message;
  bool ok() const { return code == SQLITE_OK; }
};

// The integrity report can run to many lines; the log gets the start of it.
std::string OneLine(std::string text) {
  constexpr std::size_t kMax = 200;
  for (char& c : text)
    if (c == '\n') c = ' ';
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

bool IsLockError(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  auto st = fs::symlink_status(p, ec);
  return !ec && st.type() != fs::file_type::not_found;
}

// Renames a damaged database (and its write-ahead log, which belongs to it) out of the way.
// Returns the new name, or an empty string with `error` set.
std::string MoveAside(const fs::path& file, std::string& error) {
  std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::string target = base;
  for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  // A log left next to a fresh database would be replayed into it. An empty one is only what the failed
  // open created.
  for (const char* side : {"-wal", "-journal"}) {
    fs::path from = file.string() + side;
    if (!Exists(from)) continue;
    std::error_code size_ec;
    if (fs::is_regular_file(from, size_ec) && fs::file_size(from, size_ec) == 0 && !size_ec)
      fs::remove(from, ec);
    else
      fs::rename(from, target + side, ec);
  }
  fs::remove(file.string() + "-shm", ec);
  return target;
}

// A file this process may read but not write, or that sits in a folder it may not write (where SQLite
// cannot keep its log). Such a database is sound; it must not be mistaken for a damaged one.
bool ReadOnlyFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return access(file.c_str(), R_OK) == 0 &&
         (access(file.c_str(), W_OK) != 0 || access(folder.c_str(), W_OK) != 0);
}

// An SQLite URI for `file` that promises the file will not change, so that it can be read without the
// shared-memory file a write-ahead log needs (which a read-only folder cannot hold).
std::string ImmutableUri(const std::string& file) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

struct KeyValueStore::Impl {
  std::mutex mu;
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* del_all = nullptr;
  std::string path;
  bool persistent = false;
  // Open groups of writes (BeginGroup/EndGroup) and whether one of their writes failed.
  int group_depth = 0;
  bool group_failed = false;

  ~Impl() { Close(); }

  void Close() {
    for (sqlite3_stmt** s : {&get, &set, &del, &del_all}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
  }

  OpenResult Fail(int code) {
    OpenResult r{code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    Close();
    return r;
  }

  // Runs a statement that may return one row of text; `first` receives that text.
  int Run(const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && first) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      *first = text ? reinterpret_cast<const char*>(text) : "";
    }
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_finalize(stmt);
    return rc;
  }

  OpenResult Open(const std::string& file, bool in_memory) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file has passed the checks, closing must not fold its log into it (nor delete the log).
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A file the process may not write to opens read-only; every set would then fail.
    if (!in_memory && sqlite3_db_readonly(db, "main") == 1) {
      OpenResult r{SQLITE_READONLY, "the file is read-only"};
      Close();
      return r;
    }
    if (!in_memory) {
      // Reading the pages here is what detects a file that is not a database or is damaged. Nothing is
      // written before the checks pass, so a file moved aside is left exactly as it was found.
      std::string check;
      if ((rc = Run("PRAGMA quick_check", &check)) != SQLITE_OK) return Fail(rc);
      if (check != "ok") {
        OpenResult r{SQLITE_CORRUPT, "integrity check failed: " + OneLine(check)};
        Close();
        return r;
      }
    }
    if ((rc = Run(kSchema)) != SQLITE_OK) return Fail(rc);
    struct {
      sqlite3_stmt** stmt;
      const char* sql;
    } statements[] = {
        {&get, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&set, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&del, "DELETE FROM prefs WHERE key = ?1"},
        {&del_all, "DELETE FROM prefs"},
    };
    for (auto& s : statements) {
      // Also fails when a table of that name exists with other columns.
      rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
      if (rc != SQLITE_OK) return Fail(rc);
    }
    if (!in_memory) {
      std::string mode;
      if ((rc = Run("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return Fail(rc);
      if (mode != "wal")
        Log::Warning("key-value store: " + file + " cannot use a write-ahead log; using journal mode " +
                     mode);
      // With a write-ahead log, NORMAL makes each commit a write to the log before the call returns, which
      // a killed process cannot undo; only a power loss could cost the latest commits.
      if ((rc = Run("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return Fail(rc);
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
  }

  void OpenMemory() {
    path.clear();
    persistent = false;
    if (!Open(":memory:", true).ok()) {
      Log::Error("key-value store: cannot even open a store in memory; values will not be kept");
    }
  }

  void Report(const char* what, std::string_view key, int rc) {
    Log::Error(std::string("key-value store: cannot ") + what + " " + Quoted(key) + ": " +
               (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
  }

  // Looks `key` up and hands the row to `on_row`; false when the key is absent or the read failed.
  template <class OnRow>
  bool Lookup(std::string_view key, OnRow&& on_row) {
    std::lock_guard<std::mutex> lock(mu);
    if (!get) return false;
    ResetOnExit reset(get);
    int rc = BindText(get, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
      on_row(get);
      return true;
    }
    if (rc != SQLITE_DONE) Report("read", key, rc);
    return false;
  }

  // Binds the key as ?1 and lets `bind` add the rest, then runs the statement as its own transaction.
  template <class Bind>
  bool Write(sqlite3_stmt* stmt, const char* what, std::string_view key, Bind&& bind) {
    std::lock_guard<std::mutex> lock(mu);
    if (!stmt || GroupBroken()) return false;
    ResetOnExit reset(stmt);
    int rc = BindText(stmt, 1, key);
    if (rc == SQLITE_OK) rc = bind(stmt);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
      Report(what, key, rc);
      if (group_depth > 0) group_failed = true;
      return false;
    }
    return true;
  }

  // Inside a group that has lost a write, later writes are refused: SQLite may already have rolled the
  // transaction back, and a write that then committed on its own would keep half of the group.
  bool GroupBroken() const { return group_depth > 0 && group_failed; }

  // Copies every row of the sound, read-only database `file` into this (in-memory) store. False when
  // the file cannot be read as a store.
  bool CopyFrom(const std::string& file) {
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &src, SQLITE_OPEN_READONLY, nullptr);
    std::string check;
    auto quick_check = [&] {
      sqlite3_stmt* q = nullptr;
      int r = sqlite3_prepare_v2(src, "PRAGMA quick_check", -1, &q, nullptr);
      if (r == SQLITE_OK && (r = sqlite3_step(q)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(q, 0);
        check = t ? reinterpret_cast<const char*>(t) : "";
        r = SQLITE_OK;
      }
      sqlite3_finalize(q);
      return r;
    };
    if (rc == SQLITE_OK) rc = quick_check();
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_CORRUPT && (rc & 0xff) != SQLITE_NOTADB) {
      // Most likely a write-ahead log that cannot be opened in a read-only folder.
      sqlite3_close(src);
      src = nullptr;
      rc = sqlite3_open_v2(ImmutableUri(file).c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           nullptr);
      if (rc == SQLITE_OK) rc = quick_check();
    }
    sqlite3_stmt* rows = nullptr;
    if (rc == SQLITE_OK && check == "ok")
      rc = sqlite3_prepare_v2(src, "SELECT key, type, value FROM prefs", -1, &rows, nullptr);
    bool ok = rc == SQLITE_OK && check == "ok" && rows;
    while (ok && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
      ResetOnExit reset(set);
      ok = sqlite3_bind_value(set, 1, sqlite3_column_value(rows, 0)) == SQLITE_OK &&
           sqlite3_bind_value(set, 2, sqlite3_column_value(rows, 1)) == SQLITE_OK &&
           sqlite3_bind_value(set, 3, sqlite3_column_value(rows, 2)) == SQLITE_OK &&
           sqlite3_step(set) == SQLITE_DONE;
    }
    ok = ok && rc == SQLITE_DONE;
    sqlite3_finalize(rows);
    sqlite3_close(src);
    return ok;
  }

  bool Set(std::string_view key, ValueType type, auto&& bind_value) {
    return Write(set, "store", key, [&](sqlite3_stmt* s) {
      int rc = sqlite3_bind_int(s, 2, type);
      return rc == SQLITE_OK ? bind_value(s) : rc;
    });
  }
};

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

KeyValueStore::KeyValueStore(const std::string& path) : KeyValueStore() {
  std::error_code ec;
  // Absolute, so that a name starting with "file:" is never read as an SQLite URI.
  fs::path file = path.empty() ? fs::path() : fs::absolute(path, ec);
  if (file.empty() || ec) {
    Log::Error("key-value store: no usable database path \"" + path +
               "\"; keeping values in memory only, nothing will be saved");
    impl_->OpenMemory();
    return;
  }
  const std::string name = file.string();
  if (ReadOnlyFile(file)) {
    impl_->OpenMemory();
    if (impl_->CopyFrom(name)) {
      Log::Error("key-value store: " + name +
                 " cannot be written (read-only file or folder); playing from its values, nothing will "
                 "be saved");
      return;
    }
    // Not readable as a store either: handled below like any other damaged file.
    impl_->Close();
  }
  OpenResult first = impl_->Open(name, false);
  if (!first.ok()) {
    if (IsLockError(first.code)) {
      // Another process holds the file; it is not damaged, so leave it where it is.
      Log::Error("key-value store: " + name + " is locked (" + first.message +
                 "); keeping values in memory only, nothing will be saved");
      impl_->OpenMemory();
      return;
    }
    if (!Exists(file)) {
      Log::Error("key-value store: cannot create " + name + " (" + first.message +
                 "); keeping values in memory only, nothing will be saved");
      impl_->OpenMemory();
      return;
    }
    std::string move_error;
    std::string aside = MoveAside(file, move_error);
    if (aside.empty()) {
      Log::Error("key-value store: cannot use " + name + " (" + first.message +
                 ") and cannot move it aside (" + move_error +
                 "); keeping values in memory only, nothing will be saved");
      impl_->OpenMemory();
      return;
    }
    Log::Error("key-value store: cannot use " + name + " (" + first.message + "); moved it aside to " +
               aside + " and started a fresh database");
    OpenResult fresh = impl_->Open(name, false);
    if (!fresh.ok()) {
      Log::Error("key-value store: cannot create a fresh database at " + name + " (" + fresh.message +
                 "); keeping values in memory only, nothing will be saved");
      impl_->OpenMemory();
      return;
    }
  }
  impl_->path = name;
  impl_->persistent = true;
  Log::Info("key-value store: " + name);
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  store->impl_->OpenMemory();
  return store;
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::HasKey(std::string_view key) const {
  return impl_->Lookup(key, [](sqlite3_stmt*) {});
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t default_value) const {
  std::int32_t result = default_value;
  impl_->Lookup(key, [&](sqlite3_stmt* s) {
    if (sqlite3_column_int(s, 0) != kInt || sqlite3_column_type(s, 1) != SQLITE_INTEGER) return;
    sqlite3_int64 v = sqlite3_column_int64(s, 1);
    // Only this store writes the file, but a value edited from outside must not wrap.
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
      result = static_cast<std::int32_t>(v);
  });
  return result;
}

float KeyValueStore::GetFloat(std::string_view key, float default_value) const {
  float result = default_value;
  impl_->Lookup(key, [&](sqlite3_stmt* s) {
    if (sqlite3_column_int(s, 0) != kFloat) return;
    int column = sqlite3_column_type(s, 1);
    if (column == SQLITE_NULL) {
      // SQLite stores NaN as NULL.
      result = std::numeric_limits<float>::quiet_NaN();
    } else if (column == SQLITE_FLOAT) {
      double v = sqlite3_column_double(s, 1);
      // A finite double beyond float range has no float value (the conversion would be undefined).
      if (std::isinf(v) || std::fabs(v) <= FLT_MAX) result = static_cast<float>(v);
    }
  });
  return result;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view default_value) const {
  std::string result(default_value);
  impl_->Lookup(key, [&](sqlite3_stmt* s) {
    if (sqlite3_column_int(s, 0) != kString || sqlite3_column_type(s, 1) != SQLITE_TEXT) return;
    const unsigned char* text = sqlite3_column_text(s, 1);
    if (!text) return;
    result.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
  });
  return result;
}

bool KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
  return impl_->Set(key, kInt, [&](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 3, value); });
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
  return impl_->Set(key, kFloat, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
  return impl_->Set(key, kString, [&](sqlite3_stmt* s) { return BindText(s, 3, value); });
}

bool KeyValueStore::DeleteKey(std::string_view key) {
  return impl_->Write(impl_->del, "delete", key, [](sqlite3_stmt*) { return SQLITE_OK; });
}

bool KeyValueStore::DeleteAll() {
  std::lock_guard<std::mutex> lock(impl_->mu);
  if (!impl_->del_all || impl_->GroupBroken()) return false;
  ResetOnExit reset(impl_->del_all);
  int rc = sqlite3_step(impl_->del_all);
  if (rc != SQLITE_DONE) {
    Log::Error(std::string("key-value store: cannot delete all keys: ") + sqlite3_errmsg(impl_->db));
    if (impl_->group_depth > 0) impl_->group_failed = true;
    return false;
  }
  return true;
}

void KeyValueStore::BeginGroup() {
  std::lock_guard<std::mutex> lock(impl_->mu);
  if (impl_->group_depth++ > 0) return;
  impl_->group_failed = false;
  int rc = impl_->db ? impl_->Run("BEGIN IMMEDIATE") : SQLITE_MISUSE;
  if (rc != SQLITE_OK) {
    Log::Error(std::string("key-value store: cannot start a group of writes: ") +
               (impl_->db ? sqlite3_errmsg(impl_->db) : sqlite3_errstr(rc)));
    impl_->group_failed = true;
  }
}

bool KeyValueStore::EndGroup() {
  std::lock_guard<std::mutex> lock(impl_->mu);
  Impl& m = *impl_;
  if (m.group_depth == 0) return false;
  if (--m.group_depth > 0) return !m.group_failed;
  const bool in_transaction = m.db && !sqlite3_get_autocommit(m.db);
  if (!m.group_failed) {
    int rc = m.Run("COMMIT");
    if (rc == SQLITE_OK) return true;
    Log::Error(std::string("key-value store: cannot commit a group of writes: ") + sqlite3_errmsg(m.db));
  }
  if (in_transaction && m.db && !sqlite3_get_autocommit(m.db)) m.Run("ROLLBACK");
  Log::Error("key-value store: a group of writes failed; none of them was kept");
  return false;
}

bool KeyValueStore::persistent() const { return impl_->persistent; }

const std::string& KeyValueStore::path() const { return impl_->path; }

}  // namespace platform
