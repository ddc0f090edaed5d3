#pragma once
// The game's access to the persistent key-value store: flags as "true"/"false" strings.
#include <cstdint>
#include <string>

#include "platform/storage/PlayerPrefs.h"

namespace common {

struct KeyValue {
  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static std::int32_t GetInt(const std::string& key, std::int32_t def = 0);
  static void SetInt(const std::string& key, std::int32_t value);

  // Held over the writes of one event the player sees (a purchase, a level's result and reward, a
  // reward's coins): they are stored together or not at all.
  using Event = platform::PlayerPrefs::Transaction;
};

}  // namespace common
