#pragma once
// The hand-over between the menus and a level scene: the train and level pages write it before a level
// loads, the level reads it when it is created. The classes that own these values in the game's own terms
// (UIcontrols, AllstationsContainer, Levelselction, Settingspage) refer to them here, so the menus write
// them without knowing the level's classes.
#include <string>

#include "common/ClassState.h"

namespace common {

struct HandOver {
  static inline int LevelNumber = 2;
  static inline int Engineselected = 1;  // the locomotive, 1-based
  static inline int MainstationNumber = 1;
  static inline int DestinationStationNumber = 2;
  static inline std::string TargetSubStationName;
  static inline int Rewardvalue = 0;  // the coins the level pays
  static inline int AssignTimerIndexvalue = 0;
  static inline bool isMute = false;  // the process-wide mute switch; never stored
  static inline const bool kept_ =
      ClassState::Keep(LevelNumber, Engineselected, MainstationNumber, DestinationStationNumber,
                       TargetSubStationName, Rewardvalue, AssignTimerIndexvalue, isMute);
};

}  // namespace common
