#pragma once
// The level configuration data asset.
#include <string>
#include <vector>

namespace game {

struct GameConfigure {
  std::vector<int> StationTimervalues;       // by level number - 1: time limit in seconds
  std::vector<float> StationRotationValues;  // by start state * 10 + destination state: start station yaw
  std::vector<int> LevelIndexes;             // by level number - 1: destination state
  std::vector<int> Startpointindexes;        // by level number - 1: start state
  std::vector<std::string> DestinationStationName;  // by destination state
  std::vector<std::string> MainStationNames;        // by state
};

}  // namespace game
