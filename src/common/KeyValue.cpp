/*
 * Passes each call straight to platform::PlayerPrefs and keeps no copy of its own, so both ways of
 * access see the same values; defaults are handed on with the call, not applied here.
 */
#include "common/KeyValue.h"

#include "platform/storage/PlayerPrefs.h"

namespace common {

bool KeyValue::HasKey(const std::string& key) { return platform::PlayerPrefs::HasKey(key); }
std::string KeyValue::GetString(const std::string& key, const std::string& def) {
  return platform::PlayerPrefs::GetString(key, def);
}
void KeyValue::SetString(const std::string& key, const std::string& value) {
  platform::PlayerPrefs::SetString(key, value);
}
std::int32_t KeyValue::GetInt(const std::string& key, std::int32_t def) {
  return platform::PlayerPrefs::GetInt(key, def);
}
void KeyValue::SetInt(const std::string& key, std::int32_t value) {
  platform::PlayerPrefs::SetInt(key, value);
}

}  // namespace common
