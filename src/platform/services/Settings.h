#pragma once
#include <map>
#include <string>

namespace platform {

// The run's settings: string keys and values, given on the command line as `--set KEY=VALUE`. The
// stand-ins and the game read their configuration from here; an absent or unreadable value gives the
// caller's default. Process-wide.
class Settings {
 public:
  static void Set(const std::string& key, const std::string& value);
  // "KEY=VALUE"; false (nothing changed) without '=' or with an empty key.
  static bool SetFromArgument(const std::string& assignment);
  static void Remove(const std::string& key);
  static void Clear();

  static bool Has(const std::string& key);
  static std::string Get(const std::string& key, const std::string& default_value = "");
  // true/false, 1/0, yes/no, on/off, any case. Anything else warns and gives the default.
  static bool GetBool(const std::string& key, bool default_value);
  // A decimal number (surrounding blanks allowed); otherwise a warning and the default.
  static float GetFloat(const std::string& key, float default_value);
  static int GetInt(const std::string& key, int default_value);

  static std::map<std::string, std::string> All();
};

}  // namespace platform
