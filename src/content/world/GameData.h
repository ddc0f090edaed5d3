#pragma once
// The game's data files: the world (data/world.xml), the level table (data/levels.xml) and the
// tutorial level's scenery (data/level1.xml), read at start. A malformed file is reported with its file, line and what was expected, and nothing of it is
// used.
#include <string>
#include <vector>

#include "content/world/WorldLevels.h"
#include "content/world/WorldMap.h"

namespace content::world {

struct GameData {
  World world;
  std::vector<LevelDef> levels;  // index level - 1
  std::string levelScene;        // the scene of every level from 2 on
  std::vector<Placement> tutorialScenery;  // beside the tutorial level's route
};

// Reads the files from `dir` into `out`; false with the first fault in `error`.
bool ReadGameData(const std::string& dir, GameData& out, std::string& error);

// Where the data files are: the setting "data.dir" (--data DIR), else data/ beside the executable's
// folder (a build tree or an installed game), else the source tree's data/.
std::string GameDataDir();

// Reads the data the game runs on from `dir`; on a fault nothing changes and false is returned.
bool LoadGameData(const std::string& dir, std::string& error);
// The data the game runs on. Read from GameDataDir() on first use when nothing was loaded; a fault there
// is fatal: it is printed and the process ends with status 2.
const GameData& TheGameData();

}  // namespace content::world
