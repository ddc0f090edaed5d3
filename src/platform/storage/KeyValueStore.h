#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Persistent store of 32-bit ints, floats and strings kept in one SQLite database file.
//
// Every set is its own committed transaction, so a process killed at any moment keeps every write that
// had returned; writes inside a group are one transaction instead. A database that cannot be read
// (damaged, or not a database) is renamed aside (".corrupt-<time>") and replaced by a fresh one. A valid
// database that cannot be written (a read-only file or folder) is left alone: its values are read into
// memory for the session and nothing is saved. If no file can be used at all the store keeps its values
// in memory only.
// Each read goes to the database. A key that holds another type reads as the caller's default.
// Failures are reported on the log; setters also return false.
class KeyValueStore {
 public:
  // Opens or creates the database file at `path`; its folder must exist.
  explicit KeyValueStore(const std::string& path);
  // A store that lives in memory only.
  static std::unique_ptr<KeyValueStore> InMemory();
  ~KeyValueStore();

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool HasKey(std::string_view key) const;
  std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = "") const;

  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Writes between BeginGroup and its EndGroup are one transaction: they are committed together by the
  // outermost EndGroup, or none of them is kept when one failed or the process died first. Groups nest.
  // Reads inside a group see its writes. EndGroup returns false when the group was not committed.
  void BeginGroup();
  bool EndGroup();

  // False when the values live in memory only (asked for, or no database file could be used).
  bool persistent() const;
  // The database file in use; empty when in memory.
  const std::string& path() const;

 private:
  struct Impl;
  KeyValueStore();
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
