#pragma once
// The level configuration data asset.
#include <string>
#include <vector>

namespace game {

struct GameConfigure {
  std::vector<int> StationTimervalues;       // by level number - 1: time limit in seconds
  std::vector<float> StationRotationValues;  // by start state * 10 + destination state: start station yaw
  // By level number - 1 (the grid): destination state; by start state * 10 + destination slot (the map).
  std::vector<int> LevelIndexes;
  std::vector<int> Startpointindexes;               // by level number - 1: start state
  std::vector<std::string> DestinationStationName;  // by destination state: the stop points' name suffix
  std::vector<std::string> MainStationNames = {"BHOPAL",  "PATNA",    "THIRUVANANTHAPURAM", "SECUNDERABAD",
                                               "KOLKATA", "SRINAGAR", "GANDHINAGAR",        "BANGALORE",
                                               "JAIPUR",  "DELHI"};  // by state
};

}  // namespace game
