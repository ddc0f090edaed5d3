/*
 * Turns a level number into the static fields a level scene starts from, and gives back the name
 * of the scene to load. HandOverLevel does its checks before the first write, so a failed call
 * leaves those fields as they were. HandOverForScene works out the level from a scene name and
 * then goes through HandOverLevel.
 */
#include "content/LevelLaunch.h"

#include "common/GameConfigure.h"
#include "common/StringNameManager.h"
#include "content/Level1.h"
#include "content/world/WorldLevels.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Levelselction.h"
#include "platform/services/Settings.h"

namespace content {
using namespace platform;

std::string HandOverLevel(Runtime& rt, int level, std::string& error) {
  if (level < 1 || level > world::kLevels) {
    error = "no level " + std::to_string(level);
    return "";
  }
  auto data = rt.LoadResource<game::GameConfigure>(world::kConfigurePath);
  auto names = rt.LoadResource<game::StringNameManager>(world::kSceneNamesPath);
  // Levels count from 1 and the lists from 0: level 2 reads entry 1 of each list, so all three
  // must reach that far.
  const size_t i = static_cast<size_t>(level - 1);
  const auto subs = world::SubstationNames();
  if (!data || !names || i >= data->Startpointindexes.size() || i >= data->LevelIndexes.size() ||
      i >= subs.size()) {
    error = "no level data for level " + std::to_string(level);
    return "";
  }
  game::AllstationsContainer::MainstationNumber = data->Startpointindexes[i];
  game::AllstationsContainer::DestinationStationNumber = data->LevelIndexes[i];
  game::AllstationsContainer::TargetSubStationName = subs[i];
  game::Levelselction::Rewardvalue = world::kFreeLevelReward;
  // For level 1 the time-limit index keeps whatever value it had.
  if (level != 1) game::Levelselction::AssignTimerIndexvalue = level;
  game::UIcontrols::LevelNumber = level;
  return level == 1 ? Level1Layout::kScene : names->LevelName;
}

bool HandOverForScene(Runtime& rt, const std::string& scene, std::string& error) {
  const bool tutorial = scene == Level1Layout::kScene;
  if (!tutorial && scene != world::kLevelScene) return true;
  const int level = tutorial ? 1 : Settings::GetInt("level.number", 2);
  if (!tutorial && (level < 2 || level > world::kLevels)) {
    error = "level.number=" + std::to_string(level) + " is not a level of " + scene + " (2 to " +
            std::to_string(world::kLevels) + ")";
    return false;
  }
  // Level 1 gives "LEVEL1"; higher levels give the name from the loaded data, which has to equal
  // the scene asked for.
  return HandOverLevel(rt, level, error) == scene;
}

}  // namespace content
