/*
 * Keeps integers and strings in one map shared by the whole process, so values are gone when it
 * ends. Reads fall back to the caller's default when the key is missing or holds the other type.
 */
#include "platform/storage/PlayerPrefs.h"

#include <map>
#include <variant>

namespace platform {
namespace {
// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>>& Store() {
  static std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> s;
  return s;
}
}  // namespace

void PlayerPrefs::OpenInMemory() { Store().clear(); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().find(key) != Store().end(); }
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t def) {
  auto it = Store().find(key);
  if (it == Store().end()) return def;
  // After SetString on this key get_if gives null, so the default is returned; text is not
  // converted to a number.
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return def;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  auto it = Store().find(key);
  if (it == Store().end()) return std::string(def);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(def);
}
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store()[std::string(key)] = value; }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store()[std::string(key)] = std::string(value);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  auto it = Store().find(key);
  if (it != Store().end()) Store().erase(it);
}
void PlayerPrefs::DeleteAll() { Store().clear(); }

}  // namespace platform
