#pragma once
// The 90 levels of the world, as read from data/levels.xml: start and target of each, time limit, price,
// counter targets and traffic, and the data assets built from them.
#include <memory>
#include <string>
#include <vector>

#include "common/GameConfigure.h"
#include "common/StringNameManager.h"
#include "content/world/WorldMap.h"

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

// A place relative to a level's route: `along` from the start station's centre in the direction of
// travel, `inside` towards the ring's inside.
struct RoutePoint {
  float along = 0, inside = 0;
};

// A computer-driven train: it sets off from `from` to `to` in `seconds` when the player's locomotive
// passes its start trigger on the line at `trigger`.
struct TrafficDef {
  float trigger = 0;
  RoutePoint from, to;
  float seconds = 0;
  int cars = 0;
  int signals = 0;
};

struct LevelDef {
  int level = 0;  // 1-based
  int start = 0, dest = 0;
  std::string sub;  // an intermediate target, or ""
  int seconds = 0;
  int price = 0;
  int counter = 0;  // passes to win, 0 on a station level
  RoutePlan route;
  std::vector<float> counterAt;  // distances from the start of the counter triggers
  std::vector<TrafficDef> traffic;
};

// Index level - 1. Level 1 is the tutorial level's own route.
const std::vector<LevelDef>& Levels();

std::shared_ptr<game::GameConfigure> MakeWorldConfigure();
std::shared_ptr<game::StringNameManager> MakeWorldSceneNames();
// The level page's per-level intermediate targets and prices, index level - 1.
std::vector<std::string> SubstationNames();
std::vector<int> LevelPrices();
// Passes needed per level, index level - 1 (the HUD's table).
std::vector<int> LevelTargets();

}  // namespace content::world
