#pragma once
// Every key `--set` understands, with its default and what it changes; the source of
// `traingame --help-settings` and of the warning for a key no part of the game reads.
#include <string>
#include <vector>

namespace app {

struct SettingInfo {
  std::string key;
  std::string default_value;  // as the game reads it when the key is not set; "" for empty
  std::string meaning;
};

const std::vector<SettingInfo>& KnownSettings();
bool IsKnownSetting(const std::string& key);
// The known key closest to `key` by edit distance ("" when none is near enough to be a typo).
std::string NearestSetting(const std::string& key);
// The listing printed by --help-settings.
std::string SettingsHelp();

}  // namespace app
