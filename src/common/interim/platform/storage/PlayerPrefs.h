#pragma once
// Interim in-memory stand-in for the platform's key-value store, with the same static interface.
// Removed when the storage module is on main.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class PlayerPrefs {
 public:
  static void OpenInMemory();
  static bool HasKey(std::string_view key);
  static std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0);
  static std::string GetString(std::string_view key, std::string_view default_value = "");
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace platform
