/*
 * Forwards static preference calls to one process-wide KeyValueStore held behind a mutex. A call
 * takes the lock, opens the default store if none is open, and runs on it before unlocking. Open,
 * OpenInMemory and Close swap or drop that store under the same lock. A Transaction locks only
 * while it begins and ends its group, so writes made by other threads in between join the group
 * too.
 */
#include "platform/storage/PlayerPrefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace platform {

namespace fs = std::filesystem;

const char* const PlayerPrefs::kFileName = "prefs.sqlite3";

namespace {

struct Current {
  std::mutex mu;
  std::unique_ptr<KeyValueStore> store;
  unsigned generation = 0;  // counts the stores opened, so a transaction knows its own
};

// Built on first call, which C++ makes thread-safe, so static initializers elsewhere can already
// use the store.
Current& State() {
  static Current c;
  return c;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string HomeDir() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system sets no limit; the buffer then gets 16384 bytes.
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user without an entry gives result 0 with `found` null, so both are tested. pw_dir points
  // into `buf` and is copied into the returned string before `buf` is freed.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

std::unique_ptr<KeyValueStore> OpenDir(const std::string& data_dir) {
  // Tested before the folder is created, or a real directory named ":memory:" would appear on
  // disk.
  if (data_dir == PlayerPrefs::kInMemory) return KeyValueStore::InMemory();
  if (data_dir.empty()) {
    Log::Error("key-value store: no data folder; keeping values in memory only, nothing will be saved");
    return KeyValueStore::InMemory();
  }
  std::error_code ec;
  fs::create_directories(data_dir, ec);
  if (ec) {
    Log::Error("key-value store: cannot create the data folder " + data_dir + " (" + ec.message() +
               "); keeping values in memory only, nothing will be saved");
    return KeyValueStore::InMemory();
  }
  return std::make_unique<KeyValueStore>((fs::path(data_dir) / PlayerPrefs::kFileName).string());
}

// Runs `fn` on the current store, opening the default one first if none is open.
template <class Fn>
auto WithStore(Fn&& fn) {
  // `fn` runs with the non-recursive mutex held, so it must not call PlayerPrefs methods that lock
  // it again.
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  if (!s.store) {
    s.store = OpenDir(PlayerPrefs::DefaultDataDir());
    ++s.generation;
  }
  return fn(*s.store);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& data_dir) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  // The old store is destroyed first; plain assignment would do so only after the new one had
  // opened, leaving two stores on the same file when the folder is unchanged.
  s.store.reset();
  s.store = OpenDir(data_dir);
  ++s.generation;
  return s.store->persistent();
}

void PlayerPrefs::OpenInMemory() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  s.store = KeyValueStore::InMemory();
  ++s.generation;
}

void PlayerPrefs::Close() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  s.store.reset();
}

// May return kInMemory, taken unchanged from the variable, or an empty string when no home is
// found; OpenDir turns both into a memory store.
std::string PlayerPrefs::DefaultDataDir() {
  std::string dir = Env("TRAIN_DATA_DIR");
  if (!dir.empty()) return dir;
  // Relative values are invalid for XDG variables and are ignored.
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / "traingame").string();
  std::string home = HomeDir();
  if (home.empty()) return {};
  return (fs::path(home) / ".local" / "share" / "traingame").string();
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return WithStore([&](KeyValueStore& kv) { return kv.HasKey(key); });
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t default_value) {
  return WithStore([&](KeyValueStore& kv) { return kv.GetInt(key, default_value); });
}

float PlayerPrefs::GetFloat(std::string_view key, float default_value) {
  return WithStore([&](KeyValueStore& kv) { return kv.GetFloat(key, default_value); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view default_value) {
  return WithStore([&](KeyValueStore& kv) { return kv.GetString(key, default_value); });
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  WithStore([&](KeyValueStore& kv) { kv.SetInt(key, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  WithStore([&](KeyValueStore& kv) { kv.SetFloat(key, value); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  WithStore([&](KeyValueStore& kv) { kv.SetString(key, value); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  WithStore([&](KeyValueStore& kv) { kv.DeleteKey(key); });
}

void PlayerPrefs::DeleteAll() {
  WithStore([&](KeyValueStore& kv) { kv.DeleteAll(); });
}

}  // namespace platform

namespace platform {

PlayerPrefs::Transaction::Transaction() {
  // The group is begun and the generation read under one lock, so the number belongs to the store
  // that holds the group.
  generation_ = WithStore([](KeyValueStore& kv) {
    kv.BeginGroup();
    return State().generation;
  });
}

PlayerPrefs::Transaction::~Transaction() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  // If the group began on generation 1 and Open has since made it 2, EndGroup is skipped, as it
  // would end a group the new store never began. After Close there is no store to end it on.
  if (s.store && s.generation == generation_) s.store->EndGroup();
}

}  // namespace platform
