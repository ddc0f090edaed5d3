#pragma once
// The level selection page. Its class-level operations read and change the profile's level and star
// strings and create the first-run profile; they work in any scene without a page.
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class Levelselction : public platform::Behaviour {
 public:
  // Level hand-over values read by the level scene.
  static inline int Rewardvalue = 0;
  static inline int AssignTimerIndexvalue = 0;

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
};

}  // namespace game
