#pragma once
#include <string>

#include "platform/core/Runtime.h"

namespace content {

// Reads the world and level files from their folder (the setting "data.dir", else the installed or
// source data/); false with the file, line and fault in `error`.
bool LoadGameData(std::string& error);

// Registers the game's scenes and resources with the runtime.
void RegisterAll(platform::Runtime& rt);

}  // namespace content
