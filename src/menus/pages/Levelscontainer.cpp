/*
 * Compares the number in each listed object's name with the handed-over level number and activates
 * the objects where the two are equal.
 */
#include "menus/pages/Levelscontainer.h"

#include <charconv>

#include "common/HandOver.h"
#include "platform/core/Log.h"

namespace game {

int Levelscontainer::LevelOf(const std::string& name) {
  if (name.size() <= kNamePrefix) return -1;
  const char* first = name.data() + kNamePrefix;
  const char* last = name.data() + name.size();
  int n = 0;
  auto [end, ec] = std::from_chars(first, last, n);
  // from_chars stops at the first character it cannot use, so "Level12a" fails on `end` and
  // "Level-3" on the sign.
  if (ec != std::errc() || end != last || n < 0) return -1;
  return n;
}

void Levelscontainer::Awake() {
  for (auto& entry : Alllevels) {
    if (!entry) continue;
    const int n = LevelOf(entry->name());
    if (n < 0) {
      platform::Log::Warning("Levelscontainer: no level number in \"" + entry->name() + "\"");
      continue;
    }
    if (n == common::HandOver::LevelNumber) entry->SetActive(true);
  }
}

}  // namespace game
