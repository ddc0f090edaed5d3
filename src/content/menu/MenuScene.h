#pragma once
// The menu scene "Menupage": a canvas with the main menu, the level page with its 90-level grid, the
// settings panel, the loading overlay and the exit popup, over a 3D backdrop with a spinning prop. The
// train page and the station map are built into their own slots ("Upgradepage", "Mapslot").
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace content::menu {

struct MenuLayout {
  static inline const std::string kScene = "Menupage";
  static constexpr int kBuildIndex = 1;
  static constexpr int kLevels = 90;
  static constexpr int kLevelsPerPage = 10;
  static constexpr float kPageWidth = 1200;  // one page of ten buttons in the grid's container
};

// The name of the grid button of a level.
std::string LevelButtonName(int level);

void RegisterMenu(platform::Runtime& rt);
void BuildMenuScene();

}  // namespace content::menu
