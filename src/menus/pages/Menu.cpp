/*
 * Checks a level number against the theme table, hands it over and loads the matching theme scene.
 */
#include "menus/pages/Menu.h"

#include <string>

#include "common/HandOver.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace game {

void Menu::RegisterMethods(platform::MethodTable& m) { m.Add("LoadLevel", &Menu::LoadLevel); }

void Menu::LoadLevel(int level) {
  if (level < 1 || level > static_cast<int>(ThemeNumber.size())) {
    platform::Log::Error("Menu: no theme for level " + std::to_string(level));
    return;
  }
  common::HandOver::LevelNumber = level;
  // With ThemeNumber holding 2 and 5, level 2 loads "Theme5" and level 3 is refused above.
  platform::SceneManager::LoadScene("Theme" + std::to_string(ThemeNumber[level - 1]));
}

}  // namespace game
