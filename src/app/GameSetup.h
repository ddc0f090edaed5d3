#pragma once
#include <string>

#include "app/CommandLine.h"
#include "platform/core/Runtime.h"

namespace app {

// Applies settings and the data folder, registers the scenes and hands over to the first one: its name,
// or empty with the reason when the game cannot start.
std::string PrepareGame(platform::Runtime& rt, const Options& opts, std::string& error);
// Load the first scene and run it.
int RunHeadless(platform::Runtime& rt, const Options& opts, const std::string& first_scene);
int RunWindowed(platform::Runtime& rt, const Options& opts, const std::string& first_scene);

}  // namespace app
