#pragma once
// The hand-over the level page writes before a level scene loads, for the callers that start a level
// without the menu: the automatic driver, and a level scene named on the command line.
#include <string>

#include "platform/core/Runtime.h"

namespace content {

// Writes the start and destination stations, the intermediate target, the time-limit index, the reward
// and the level number of `level`, and gives the scene that plays it; empty when there is no such level
// or no level data.
std::string HandOverLevel(platform::Runtime& rt, int level, std::string& error);

// A level scene started by name starts as the level page would start its first level: "LEVEL1" as level
// 1, the levels' scene as level 2 or as the level of the setting "level.number". Other scenes are left
// alone. False, with the reason, when the setting names no level that scene plays.
bool HandOverForScene(platform::Runtime& rt, const std::string& scene, std::string& error);

}  // namespace content
