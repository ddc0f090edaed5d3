#pragma once
// The player profile in the key-value store: open levels, stars and coins. The level page and the store
// page offer these under their own names (Levelselction::SetLevelStatus, Storepage::Addcoins); the level
// and the reward routing use them without the menus.
#include <cstdint>

namespace common {

class Profile {
 public:
  // Writes the first-run value of every missing profile key, then opens level 1.
  static void Initializedata();
  // 1 when level `LevelNumber` (1-based) is open, else 0. A level beyond the stored string is closed.
  static int GetLevelStatus(int LevelNumber);
  static void SetLevelStatus(int LevelNumber);
  // The level's best stars; a level beyond the string or a non-digit character reads 0.
  static int GetLevelStarstatus(int LevelNumber);
  static void SetLevelStarsStatus(int LevelNumber, int starscollected);
  // The number of '1' characters in the open-levels string (a count, not a level number).
  static int GetHighestlevelunlocked();
  // "TotalCash" := stored value (0 when missing) + coins, saturating at the 32-bit limits.
  static void Addcoins(std::int32_t coins);
};

}  // namespace common
