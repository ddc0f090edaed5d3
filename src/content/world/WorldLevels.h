#pragma once
// The 90 levels of the world: start and target of each, time limits, counter targets and traffic, and
// the data assets built from them.
#include <memory>
#include <string>
#include <vector>

#include "content/world/WorldMap.h"
#include "menus/pages/GameConfigure.h"
#include "menus/pages/StringNameManager.h"

namespace content::world {

inline constexpr int kLevels = 90;
// The scene of every level from 2 on, and where the data assets are registered.
inline const std::string kLevelScene = "Levelscene";
inline constexpr int kLevelSceneBuildIndex = 3;
inline const std::string kConfigurePath = "Data/GameConfigure";
inline const std::string kSceneNamesPath = "Data/StringNameManager";
// Passes a level without a counter target would need: more than it has.
inline constexpr int kNoCounterTarget = 1000;
// The coins the level page pays for a level that cost nothing.
inline constexpr int kFreeLevelReward = 2000;

struct LevelDef {
  int level = 0;  // 1-based
  int start = 0, dest = 0;
  std::string sub;  // an intermediate target, or ""
  int seconds = 0;
  int counter = 0;  // passes to win, 0 on a station level
  int aiTrains = 0;
  RoutePlan route;
  std::vector<float> counterAt;  // distances from the start of the counter triggers
  std::vector<float> aiAt;       // distances from the start where the computer-driven trains set off
};

// Index level - 1. Level 1 is the tutorial level's own route.
const std::vector<LevelDef>& Levels();

std::shared_ptr<game::GameConfigure> MakeWorldConfigure();
std::shared_ptr<game::StringNameManager> MakeWorldSceneNames();
// The level page's per-level intermediate targets, index level - 1.
std::vector<std::string> SubstationNames();
// Passes needed per level, index level - 1 (the HUD's table).
std::vector<int> LevelTargets();

}  // namespace content::world
